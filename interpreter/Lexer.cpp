#include "Lexer.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>

namespace {

constexpr std::array kPunctuators = {
    "<<=", ">>=", "->", "++", "--", "+=", "-=", "*=", "/=", "%=", "==", "!=",
    "<=",  ">=",  "&&", "||", "::", "<<", ">>", "&=", "|=", "^=", "+",  "-",
    "*",   "/",   "%",  "=",  "<",  ">",  "!",  "(",  ")",  "{",  "}",  "[",
    "]",   ";",   ",",  ".",  "?",  ":",  "&",  "|",  "^",  "~"};

constexpr std::array kStandardHeaders = {"cmath",     "math.h", "cstdlib", "stdlib.h", "numbers",
                                         "algorithm", "string", "cstdio",  "stdio.h",  "cstdint",
                                         "climits",   "limits", "cfloat",  "utility",  "iostream"};

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Lexer {
  public:
    explicit Lexer(std::string_view source) : text_(source) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        for (;;) {
            SkipSpaceAndComments();
            Token token;
            token.at = Here();
            if (AtEnd()) {
                token.end = token.at;
                tokens.push_back(token);
                return tokens;
            }
            if (Peek() == '#') {
                Directive(token.at);
                continue;
            }
            Read(token);
            token.end = Here();
            tokens.push_back(std::move(token));
        }
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    TextPosition Here() const { return {line_, column_}; }

    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_; // continuation bytes of UTF-8 belong to the character before
        }
    }

    [[noreturn]] void Fail(TextPosition at, const std::string& message) const {
        throw ProgramTextError(at, message);
    }

    void SkipSpaceAndComments() {
        while (!AtEnd()) {
            if (std::isspace(static_cast<unsigned char>(Peek()))) {
                Advance();
            } else if (Peek() == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n')
                    Advance();
            } else if (Peek() == '/' && Peek(1) == '*') {
                const TextPosition start = Here();
                Advance();
                Advance();
                while (!(Peek() == '*' && Peek(1) == '/')) {
                    if (AtEnd())
                        Fail(start, "komentář /* nemá konec */");
                    Advance();
                }
                Advance();
                Advance();
            } else {
                return;
            }
        }
    }

    std::string RestOfLine() {
        std::string rest;
        while (!AtEnd() && Peek() != '\n') {
            rest += Peek();
            Advance();
        }
        return rest;
    }

    void Directive(TextPosition at) {
        Advance();
        while (Peek() == ' ' || Peek() == '\t')
            Advance();
        std::string word;
        while (IsNameChar(Peek())) {
            word += Peek();
            Advance();
        }
        if (word != "include")
            Fail(at, "direktiva #" + word + " tu není podporována");
        std::string rest = RestOfLine();
        const auto first = rest.find_first_not_of(" \t");
        const auto last = rest.find_last_not_of(" \t\r");
        const std::string header =
            first == std::string::npos ? "" : rest.substr(first, last - first + 1);
        for (const char* standard : kStandardHeaders)
            if (header == std::string("<") + standard + ">")
                return;
        Fail(at, "#include tu smí vložit jen standardní hlavičku jazyka C++ (např. <cmath>), ne " +
                     Quoted(header));
    }

    void Read(Token& token) {
        const char c = Peek();
        if (IsNameStart(c))
            return ReadName(token);
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
            return ReadNumber(token);
        if (c == '"')
            return ReadText(token);
        if (c == '\'')
            Fail(token.at, "znakové literály ('a') tu nejsou podporovány; text pište do uvozovek");
        for (std::string_view punctuator : kPunctuators) {
            if (text_.substr(pos_, punctuator.size()) == punctuator) {
                token.kind = TokenKind::Punctuator;
                token.text = punctuator;
                for (std::size_t i = 0; i < punctuator.size(); ++i)
                    Advance();
                return;
            }
        }
        Fail(token.at, "neočekávaný znak " + Quoted(CharacterAt(pos_)));
    }

    // The whole UTF-8 character at `at`, or its byte in hexadecimal when it is not one.
    std::string CharacterAt(std::size_t at) const {
        const auto lead = static_cast<unsigned char>(text_[at]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        for (std::size_t i = 1; valid && i < length; ++i)
            valid =
                at + i < text_.size() && (static_cast<unsigned char>(text_[at + i]) & 0xC0) == 0x80;
        if (valid && lead >= 0x20 && lead != 0x7F)
            return std::string(text_.substr(at, length));
        static const char* digits = "0123456789ABCDEF";
        return std::string("bajt 0x") + digits[lead >> 4] + digits[lead & 15];
    }

    void ReadName(Token& token) {
        token.kind = TokenKind::Name;
        while (IsNameChar(Peek())) {
            token.text += Peek();
            Advance();
        }
    }

    bool AtDigit() const { return std::isdigit(static_cast<unsigned char>(Peek())) != 0; }

    void ReadNumber(Token& token) {
        const std::size_t start = pos_;
        bool floating = false;
        int base = 10;
        if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            base = 16;
            Advance();
            Advance();
            while (std::isxdigit(static_cast<unsigned char>(Peek())))
                Advance();
        } else {
            while (AtDigit() || Peek() == '.') {
                floating = floating || Peek() == '.';
                Advance();
            }
            if (Peek() == 'e' || Peek() == 'E') {
                floating = true;
                Advance();
                if (Peek() == '+' || Peek() == '-')
                    Advance();
                while (AtDigit())
                    Advance();
            }
        }
        token.text = std::string(text_.substr(start, pos_ - start));
        if (IsNameChar(Peek()))
            Suffix(token.at);
        if (floating)
            return Floating(token, token.text);
        if (base == 10 && token.text.size() > 1 && token.text[0] == '0')
            base = 8;
        Integer(token, base == 16 ? token.text.substr(2) : token.text, base);
    }

    void Suffix(TextPosition at) const {
        const char c = Peek();
        if (c == 'f' || c == 'F')
            Fail(at, "typ float tu není podporován; pište čísla bez přípony f (budou typu double)");
        Fail(at, "číslo s příponou " + Quoted(std::string(1, c)) + " tu není podporováno");
    }

    void Floating(Token& token, const std::string& digits) const {
        token.kind = TokenKind::Floating;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, token.floating);
        if (error == std::errc::result_out_of_range)
            Fail(token.at, "číslo " + Quoted(digits) + " je pro typ double příliš velké");
        if (error != std::errc() || stop != end)
            Fail(token.at, "chybně zapsané číslo " + Quoted(digits));
    }

    void Integer(Token& token, const std::string& digits, int base) const {
        token.kind = TokenKind::Integer;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, token.integer, base);
        if (error == std::errc::result_out_of_range ||
            (error == std::errc() && token.integer > std::numeric_limits<int>::max()))
            Fail(token.at, "číslo " + Quoted(token.text) + " se nevejde do typu int");
        if (error != std::errc() || stop != end || digits.empty())
            Fail(token.at, "chybně zapsané číslo " + Quoted(token.text) +
                               (base == 8 ? " (číslo začínající nulou je osmičkové)" : ""));
    }

    void ReadText(Token& token) {
        token.kind = TokenKind::Text;
        Advance();
        for (;;) {
            if (AtEnd() || Peek() == '\n')
                Fail(token.at, "text nemá ukončovací uvozovky");
            const char c = Peek();
            Advance();
            if (c == '"')
                return;
            if (c != '\\') {
                token.text += c;
                continue;
            }
            token.text += Escaped(token.at);
        }
    }

    char Escaped(TextPosition at) {
        if (AtEnd())
            Fail(at, "text nemá ukončovací uvozovky");
        const char c = Peek();
        Advance();
        switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case '0':
            return '\0';
        case '\\':
        case '"':
        case '\'':
            return c;
        default:
            Fail(at, "neznámá dvojice \\" + std::string(1, c) + " v textu");
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

} // namespace

std::vector<Token> Tokenize(std::string_view source) {
    return Lexer(source).Run();
}
