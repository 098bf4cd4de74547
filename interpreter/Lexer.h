#pragma once

#include "Diagnostic.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TokenKind { Name, Integer, Floating, Text, Punctuator, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // a name, a punctuator, or a string literal's decoded UTF-8
    TextPosition at;
    TextPosition end; // just after the token
    std::int64_t integer = 0;
    double floating = 0;

    bool Is(std::string_view punctuator) const {
        return kind == TokenKind::Punctuator && text == punctuator;
    }
    bool IsName(std::string_view name) const { return kind == TokenKind::Name && text == name; }
};

// Cuts a program's UTF-8 text into tokens; comments and #include lines of standard headers
// vanish, the headers' names ("cmath", "math.h") going to `headers` when it is given. Throws
// ProgramTextError at the first thing that is no token of the language.
std::vector<Token> Tokenize(std::string_view source, std::vector<std::string>* headers = nullptr);
