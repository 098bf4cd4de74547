#pragma once

#include <string>

// The types of values in a program. Long (64-bit) and Extended (long double) are what the
// run-time's Round and Sin, Cos give; a program cannot declare them.
enum class ValueType {
    Void,
    Bool,
    Int,
    Long,
    Double,
    Extended,
    Color,
    Text,
    Canvas,
    Image,
};

inline bool IsArithmetic(ValueType type) {
    return type == ValueType::Bool || type == ValueType::Int || type == ValueType::Long ||
           type == ValueType::Double || type == ValueType::Extended;
}

inline bool IsFloating(ValueType type) {
    return type == ValueType::Double || type == ValueType::Extended;
}

// The type as a learner writes it in C++.
inline std::string TypeName(ValueType type) {
    switch (type) {
    case ValueType::Void:
        return "void";
    case ValueType::Bool:
        return "bool";
    case ValueType::Int:
        return "int";
    case ValueType::Long:
        return "long";
    case ValueType::Double:
        return "double";
    case ValueType::Extended:
        return "long double";
    case ValueType::Color:
        return "TColor";
    case ValueType::Text:
        return "String";
    case ValueType::Canvas:
        return "TCanvas*";
    case ValueType::Image:
        return "TImage*";
    }
    return "?";
}
