#pragma once

#include "ValueType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The run-time's functions, constants and colours that a program may name.

enum class BuiltinKind {
    Math1,
    Math2,
    Sin,
    Cos,
    Round,
    Lrint,
    Abs,
    Rgb,
    IntToStr,
    FloatToStr,
    MinMax
};

struct BuiltinFunction {
    std::string_view name;
    BuiltinKind kind;
    int index = 0; // Math1, Math2: the function's number; MinMax: 0 min, 1 max
    int arity = 1;
};

struct BuiltinConstant {
    std::string_view name;
    ValueType type;
    double number = 0;       // Double
    std::uint32_t color = 0; // Color
};

// The function of this name, std:: included where C++ has it there.
const BuiltinFunction* FindFunction(std::string_view name);
const BuiltinConstant* FindConstant(std::string_view name);
// The name of the colour constant with these 32 bits, if one has them.
std::optional<std::string_view> ColorName(std::uint32_t color);
// Every name of a function and constant, for suggesting the nearest to a mistyped one.
std::vector<std::string> BuiltinNames();
