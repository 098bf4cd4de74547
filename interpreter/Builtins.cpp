/*
 * Holds the tables of function, constant and colour names that a program may use, and looks names
 * up in them. A math function's number is its position in its table: FindFunction hands it out as
 * `index`, the compiler puts it in an instruction, and the lists of function pointers keep the
 * same order, so that one number picks the same function in double and in long double. The tables
 * made at run time are built once, on first use, and then stay unchanged, so pointers and views
 * into them remain valid.
 */
#include "Builtins.h"

#include "Code.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Each function in double and, for the overloads of <cmath>, in long double.
struct MathName {
    std::string_view name;
    // Both pointers of an entry must compute the same function, since one number selects either.
    Math1Function function;
    Math1ExtendedFunction extended;
};

// The position here is the function's number: sin is 0, fabs 10, trunc 14. The lists below are all
// derived from this array, so a new entry may go anywhere in it. The name fabs has to stay,
// because AbsCall takes its number by that name. The lambda's parameter type picks the overload of
// <cmath>.
const std::array kMath1 = {
    MathName{"sin", [](double x) { return std::sin(x); },
             [](long double x) { return std::sin(x); }},
    MathName{"cos", [](double x) { return std::cos(x); },
             [](long double x) { return std::cos(x); }},
    MathName{"tan", [](double x) { return std::tan(x); },
             [](long double x) { return std::tan(x); }},
    MathName{"asin", [](double x) { return std::asin(x); },
             [](long double x) { return std::asin(x); }},
    MathName{"acos", [](double x) { return std::acos(x); },
             [](long double x) { return std::acos(x); }},
    MathName{"atan", [](double x) { return std::atan(x); },
             [](long double x) { return std::atan(x); }},
    MathName{"sqrt", [](double x) { return std::sqrt(x); },
             [](long double x) { return std::sqrt(x); }},
    MathName{"exp", [](double x) { return std::exp(x); },
             [](long double x) { return std::exp(x); }},
    MathName{"log", [](double x) { return std::log(x); },
             [](long double x) { return std::log(x); }},
    MathName{"log10", [](double x) { return std::log10(x); },
             [](long double x) { return std::log10(x); }},
    MathName{"fabs", [](double x) { return std::fabs(x); },
             [](long double x) { return std::fabs(x); }},
    MathName{"floor", [](double x) { return std::floor(x); },
             [](long double x) { return std::floor(x); }},
    MathName{"ceil", [](double x) { return std::ceil(x); },
             [](long double x) { return std::ceil(x); }},
    MathName{"round", [](double x) { return std::round(x); },
             [](long double x) { return std::round(x); }},
    MathName{"trunc", [](double x) { return std::trunc(x); },
             [](long double x) { return std::trunc(x); }},
};

struct Math2Name {
    std::string_view name;
    Math2Function function;
    Math2ExtendedFunction extended;
};

// Numbered from 0 on their own: pow 0, atan2 1, fmod 2, hypot 3. A number therefore means
// something only together with its kind, Math1 or Math2.
const std::array kMath2 = {
    Math2Name{"pow", [](double x, double y) { return std::pow(x, y); },
              [](long double x, long double y) { return std::pow(x, y); }},
    Math2Name{"atan2", [](double x, double y) { return std::atan2(x, y); },
              [](long double x, long double y) { return std::atan2(x, y); }},
    Math2Name{"fmod", [](double x, double y) { return std::fmod(x, y); },
              [](long double x, long double y) { return std::fmod(x, y); }},
    Math2Name{"hypot", [](double x, double y) { return std::hypot(x, y); },
              [](long double x, long double y) { return std::hypot(x, y); }},
};

std::vector<BuiltinFunction> MakeFunctions() {
    // The third value is `index` and the fourth `arity`: RGB gives 0 only to reach its arity of 3,
    // while std::min and std::max differ by index. The plain and std:: forms of lrint and abs
    // share a kind, and the compiler tells them apart by name.
    std::vector<BuiltinFunction> functions = {
        {"Sin", BuiltinKind::Sin},
        {"Cos", BuiltinKind::Cos},
        {"Round", BuiltinKind::Round},
        {"std::lrint", BuiltinKind::Lrint},
        {"lrint", BuiltinKind::Lrint},
        {"abs", BuiltinKind::Abs},
        {"std::abs", BuiltinKind::Abs},
        {"RGB", BuiltinKind::Rgb, 0, 3},
        {"IntToStr", BuiltinKind::IntToStr},
        {"FloatToStr", BuiltinKind::FloatToStr},
        {"std::min", BuiltinKind::MinMax, 0, 2},
        {"std::max", BuiltinKind::MinMax, 1, 2},
    };
    // Two entries share each number: the plain name and its std:: twin, which gets its name in
    // Functions().
    for (std::size_t i = 0; i < kMath1.size(); ++i) {
        functions.push_back({kMath1[i].name, BuiltinKind::Math1, static_cast<int>(i)});
        functions.push_back({"", BuiltinKind::Math1, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < kMath2.size(); ++i) {
        functions.push_back({kMath2[i].name, BuiltinKind::Math2, static_cast<int>(i), 2});
        functions.push_back({"", BuiltinKind::Math2, static_cast<int>(i), 2});
    }
    return functions;
}

// The std:: names of the math functions, kept alive beside the table that points at them.
const std::vector<std::string>& StdMathNames() {
    // The order must be kMath1, then kMath2, as MakeFunctions appends them, for Functions() hands
    // these names out one after another: std::pow comes at 15, after the fifteen of kMath1.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        all.reserve(kMath1.size() + kMath2.size());
        for (const MathName& math : kMath1)
            all.push_back("std::" + std::string(math.name));
        for (const Math2Name& math : kMath2)
            all.push_back("std::" + std::string(math.name));
        return all;
    }();
    return names;
}

const std::vector<BuiltinFunction>& Functions() {
    // The views taken here point into the strings of StdMathNames, which are complete before the
    // first view is made and, being finished before this table, are destroyed after it.
    static const std::vector<BuiltinFunction> functions = [] {
        std::vector<BuiltinFunction> all = MakeFunctions();
        std::size_t next = 0;
        for (BuiltinFunction& function : all)
            if (function.name.empty())
                function.name = StdMathNames()[next++];
        return all;
    }();
    return functions;
}

// A colour has red in its lowest byte and blue in its third: clRed is 0x0000FF, clBlue 0xFF0000.
// The 0 before it fills `number`, which matters for a Double.
const std::array kConstants = {
    BuiltinConstant{"M_PI", ValueType::Double, std::numbers::pi},
    BuiltinConstant{"std::numbers::pi", ValueType::Double, std::numbers::pi},
    BuiltinConstant{"clBlack", ValueType::Color, 0, 0x000000},
    BuiltinConstant{"clMaroon", ValueType::Color, 0, 0x000080},
    BuiltinConstant{"clGreen", ValueType::Color, 0, 0x008000},
    BuiltinConstant{"clOlive", ValueType::Color, 0, 0x008080},
    BuiltinConstant{"clNavy", ValueType::Color, 0, 0x800000},
    BuiltinConstant{"clPurple", ValueType::Color, 0, 0x800080},
    BuiltinConstant{"clTeal", ValueType::Color, 0, 0x808000},
    BuiltinConstant{"clGray", ValueType::Color, 0, 0x808080},
    BuiltinConstant{"clSilver", ValueType::Color, 0, 0xC0C0C0},
    BuiltinConstant{"clRed", ValueType::Color, 0, 0x0000FF},
    BuiltinConstant{"clLime", ValueType::Color, 0, 0x00FF00},
    BuiltinConstant{"clYellow", ValueType::Color, 0, 0x00FFFF},
    BuiltinConstant{"clBlue", ValueType::Color, 0, 0xFF0000},
    BuiltinConstant{"clFuchsia", ValueType::Color, 0, 0xFF00FF},
    BuiltinConstant{"clAqua", ValueType::Color, 0, 0xFFFF00},
    BuiltinConstant{"clWhite", ValueType::Color, 0, 0xFFFFFF},
};

} // namespace

const std::vector<Math1Function>& Math1Functions() {
    static const std::vector<Math1Function> functions = [] {
        std::vector<Math1Function> all;
        all.reserve(kMath1.size());
        for (const MathName& math : kMath1)
            all.push_back(math.function);
        return all;
    }();
    return functions;
}

const std::vector<Math2Function>& Math2Functions() {
    static const std::vector<Math2Function> functions = [] {
        std::vector<Math2Function> all;
        all.reserve(kMath2.size());
        for (const Math2Name& math : kMath2)
            all.push_back(math.function);
        return all;
    }();
    return functions;
}

// Entry 6 is the long double sqrt, as entry 6 of Math1Functions is the double one: the opcode,
// Math1 or Math1E, chooses the list and the number stays the same.
const std::vector<Math1ExtendedFunction>& Math1ExtendedFunctions() {
    static const std::vector<Math1ExtendedFunction> functions = [] {
        std::vector<Math1ExtendedFunction> all;
        all.reserve(kMath1.size());
        for (const MathName& math : kMath1)
            all.push_back(math.extended);
        return all;
    }();
    return functions;
}

const std::vector<Math2ExtendedFunction>& Math2ExtendedFunctions() {
    static const std::vector<Math2ExtendedFunction> functions = [] {
        std::vector<Math2ExtendedFunction> all;
        all.reserve(kMath2.size());
        for (const Math2Name& math : kMath2)
            all.push_back(math.extended);
        return all;
    }();
    return functions;
}

// The match is exact, case and std:: included, so Round and round are different functions. Null
// means that there is no such function.
const BuiltinFunction* FindFunction(std::string_view name) {
    for (const BuiltinFunction& function : Functions())
        if (function.name == name)
            return &function;
    return nullptr;
}

const BuiltinConstant* FindConstant(std::string_view name) {
    for (const BuiltinConstant& constant : kConstants)
        if (constant.name == name)
            return &constant;
    return nullptr;
}

// The type test matters for black: M_PI leaves `color` at 0 and stands earlier in the table, so
// without the test 0 would be called M_PI. All 32 bits are compared, so 0x010000FF is not clRed.
std::optional<std::string_view> ColorName(std::uint32_t color) {
    for (const BuiltinConstant& constant : kConstants)
        if (constant.type == ValueType::Color && constant.color == color)
            return constant.name;
    return std::nullopt;
}

// The names are copied into strings that the caller owns. Plain and std:: forms both appear, so a
// slip in either has something near it.
std::vector<std::string> BuiltinNames() {
    std::vector<std::string> names;
    for (const BuiltinFunction& function : Functions())
        names.emplace_back(function.name);
    for (const BuiltinConstant& constant : kConstants)
        names.emplace_back(constant.name);
    return names;
}
