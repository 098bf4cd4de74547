// The look inside a run: which variables are in scope where it stands, and their values
// written as C++ writes them.
#include "Builtins.h"
#include "Machine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace {

// The shortest digits that read back as the same number, as std::to_chars gives them.
template <typename Floating> std::string Shortest(Floating value) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), end};
}

std::string ColorText(std::uint32_t color) {
    if (const auto name = ColorName(color))
        return std::string(*name);
    std::array<char, 32> text{};
    if (color > 0xFFFFFF)
        std::snprintf(text.data(), text.size(), "0x%08X", color);
    else
        std::snprintf(text.data(), text.size(), "RGB(%u, %u, %u)", color & 0xFF,
                      (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return text.data();
}

// A text as a C++ literal: in quotes, with a backslash before a quote or a backslash, and
// the line breaks and tabs written as escapes.
std::string TextLiteral(const String& text) {
    std::string literal = "\"";
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\')
            literal += {'\\', c};
        else if (c == '\n')
            literal += "\\n";
        else if (c == '\r')
            literal += "\\r";
        else if (c == '\t')
            literal += "\\t";
        else
            literal += c;
    }
    return literal + "\"";
}

} // namespace

std::string ValueText(ValueType type, const SlotValue& value, const String& text) {
    switch (type) {
    case ValueType::Bool:
        return value.i ? "true" : "false";
    case ValueType::Int:
        return std::to_string(value.i);
    case ValueType::Long:
        return std::to_string(value.l);
    case ValueType::Double:
        return Shortest(value.d);
    case ValueType::Extended:
        return Shortest(value.e);
    case ValueType::Color:
        return ColorText(static_cast<std::uint32_t>(value.i));
    case ValueType::Text:
        return TextLiteral(text);
    case ValueType::Canvas:
        return "Image1->Canvas()";
    case ValueType::Void:
    case ValueType::Image:
        break;
    }
    return "?";
}

std::vector<ShownVariable> Machine::Variables() const {
    const auto at = static_cast<int>(next_);
    const auto& all = program_.variables;
    const auto outside = static_cast<std::ptrdiff_t>(program_.predeclared.size());
    std::vector<const CompiledProgram::Variable*> inScope;
    const auto named = [&](const std::string& name) {
        return [&name](const CompiledProgram::Variable* seen) { return seen->name == name; };
    };
    // the program's own, then those from outside that no declaration of the program hides
    for (auto variable = all.begin() + outside; variable != all.end(); ++variable)
        if (at >= variable->from && at < variable->to) {
            std::erase_if(inScope, named(variable->name));
            inScope.push_back(&*variable);
        }
    const auto own = inScope;
    for (auto variable = all.begin(); variable != all.begin() + outside; ++variable)
        if (std::ranges::none_of(own, named(variable->name)))
            inScope.push_back(&*variable);
    std::vector<ShownVariable> shown;
    for (const CompiledProgram::Variable* variable : inScope) {
        const auto slot = static_cast<std::size_t>(variable->slot);
        const bool isText = variable->type == ValueType::Text;
        shown.push_back({variable->name, TypeName(variable->type),
                         ValueText(variable->type, isText ? SlotValue{} : slots_[slot],
                                   isText ? texts_[slot] : String())});
    }
    return shown;
}
