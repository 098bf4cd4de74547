// The look inside a run: at every step, the variables in scope with their types and values,
// against the same statements run as compiled code that notes its variables before each
// statement, as the machine stands before each step.
#include "ProgramOnCanvas.h"
#include "RunTime.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// A variable as the compiled code has it: a number of its own type, or a text the look
// must show word for word (colours and texts).
struct Noted {
    // The type is compared as text with what the look shows, so a value's alternative below may be
    // wider than the type named here.
    std::string name;
    std::string type;
    // An int goes in as long long, because the variant's converting constructor refuses narrowing
    // to double or bool. Texts are wrapped in std::string where they are given, so that
    // alternative is certain.
    std::variant<long long, double, long double, bool, std::string> value;
};
using Moment = std::vector<Noted>;
using Trace = std::vector<Moment>;

struct TracedProgram {
    // Becomes the test's name in the instantiation below, so it may hold letters, digits and
    // underscores only and must differ from row to row.
    const char* name;
    const char* source;
    std::vector<PredeclaredVariable> outside;
    std::function<Trace()> compiled; // a moment before each step, and one at the end
};

double Parsed(const std::string& text) {
    double value{};
    // from_chars takes the longest number it finds and leaves the rest, so the end is checked too:
    // "0.5x" would otherwise pass as 0.5. On an error the value stays 0. The checks are EXPECT
    // because ASSERT cannot leave a function that returns a value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

// MinGW's standard library parses no long double with from_chars: a stream in the C locale
// reads it on every system.
long double ParsedExtended(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    long double value{};
    in >> value;
    // Reaching the end without a failure means that a number was read and nothing follows it.
    EXPECT_TRUE(in.eof() && !in.fail()) << text;
    return value;
}

// Whether the shown text reads back as the compiled value, bit for bit for a floating one.
::testing::AssertionResult SameValue(const Noted& noted, const std::string& shown) {
    bool same = false;
    if (const auto* whole = std::get_if<long long>(&noted.value))
        same = shown == std::to_string(*whole);
    else if (const auto* real = std::get_if<double>(&noted.value)) {
        const double read = Parsed(shown);
        // Comparing the bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which ==
        // does. The long double below is compared with ==.
        same = std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(*real);
    } else if (const auto* extended = std::get_if<long double>(&noted.value))
        same = ParsedExtended(shown) == *extended;
    else if (const auto* truth = std::get_if<bool>(&noted.value))
        same = shown == (*truth ? "true" : "false");
    else
        same = shown == std::get<std::string>(noted.value);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << noted.name << " is shown as " << shown;
}

// Each row's lambda repeats its source by hand and notes the variables after every step, so a
// change in one must be made in the other, or the moments shift.
const std::vector<TracedProgram> kPrograms = {
    {"loop_and_arithmetic",
     "int a = 1;\n"
     "a = a * 3;\n"
     "for (int i = 0; i < 3; i++)\n"
     "    a += i;\n"
     "double d = a / 7.0;\n"
     "bool big = d > 1;\n",
     {},
     [] {
         // The inner braces make one empty moment, the one before the first step. Without them the
         // trace would start a step late.
         Trace trace{{}};
         int a = 1;
         trace.push_back({{"a", "int", a}});
         a = a * 3;
         trace.push_back({{"a", "int", a}}); // the for statement: i not yet declared
         for (int i = 0; i < 3; i++) {
             // Only the body has a moment per round; the increment and the test of the condition
             // add none. The rounds note a and i as 3 and 0, 3 and 1, 4 and 2, and a leaves the
             // loop as 6.
             trace.push_back({{"a", "int", a}, {"i", "int", i}});
             a += i;
         }
         trace.push_back({{"a", "int", a}});
         const double d = a / 7.0;
         trace.push_back({{"a", "int", a}, {"d", "double", d}});
         // 6 / 7.0 is about 0.857, so big is false.
         const bool big = d > 1;
         trace.push_back({{"a", "int", a}, {"d", "double", d}, {"big", "bool", big}});
         return trace;
     }},
    {"inner_block_hides_and_outside_variables",
     "double x = 0.1;\n"
     "{\n"
     "    int x = 2;\n"
     "    OriginX = x * 10;\n"
     "}\n"
     "Angle = x * 3;\n",
     {{"OriginX", 5}, {"Angle", 0.25}},
     [] {
         int OriginX = 5;
         double Angle = 0.25;
         // Captures by reference, so each call notes the values of that moment. The predeclared
         // variables follow the program's own in every moment, as the comparison goes by position.
         const auto outside = [&] {
             return Moment{{"OriginX", "int", OriginX}, {"Angle", "double", Angle}};
         };
         Trace trace{outside()};
         const double x = 0.1;
         const auto withOuterX = [&] {
             Moment moment{{"x", "double", x}};
             const Moment around = outside();
             moment.insert(moment.end(), around.begin(), around.end());
             return moment;
         };
         trace.push_back(withOuterX());
         {
             const int innerX = 2;
             // The inner x stands alone: the outer 0.1 is hidden, not listed second. The block's
             // opening brace has no moment of its own.
             trace.push_back({{"x", "int", innerX}});
             const Moment around = outside();
             trace.back().insert(trace.back().end(), around.begin(), around.end());
             // Assigned after the moment was noted, so OriginX is still 5 inside the block and 20
             // in the next moment.
             OriginX = innerX * 10;
         }
         trace.push_back(withOuterX());
         Angle = x * 3;
         trace.push_back(withOuterX());
         return trace;
     }},
    {"run_time_types_colours_and_texts",
     "auto e = Sin(0.5);\n"
     "auto r = Round(e * 1000);\n"
     "TColor c = clRed;\n"
     "String s = \"a\\\"b\";\n"
     "c = RGB(1, 2, 3);\n"
     "while (r > 478) {\n"
     "    int k = r % 10;\n"
     "    r = r - k - 1;\n"
     "}\n",
     {},
     [] {
         Trace trace{{}};
         const long double e = Sin(0.5L);
         trace.push_back({{"e", "long double", e}});
         // Sin(0.5) is about 0.4794, so r starts at 479 and the loop below runs exactly once.
         long long r = Round(e * 1000);
         const auto now = [&](std::vector<Noted> more) {
             Moment moment{{"e", "long double", e}, {"r", "long", r}};
             moment.insert(moment.end(), more.begin(), more.end());
             return moment;
         };
         trace.push_back(now({}));
         trace.push_back(now({{"c", "TColor", std::string("clRed")}}));
         const Noted c{"c", "TColor", std::string("RGB(1, 2, 3)")};
         // The expected text keeps the quotes and the backslash, as the literal stands in the
         // source.
         const Noted s{"s", "String", std::string("\"a\\\"b\"")};
         trace.push_back(now({{"c", "TColor", std::string("clRed")}, s}));
         trace.push_back(now({c, s})); // the while statement
         while (r > 478) {
             // Same variables as the moment before, but a step of its own: the while statement has
             // been passed and the declaration of k comes next.
             trace.push_back(now({c, s}));
             const long long k = r % 10;
             trace.push_back(now({c, s, {"k", "int", k}}));
             // 479 - 9 - 1 gives 469, which ends the loop, and k is gone from the next moment.
             r = r - k - 1;
         }
         trace.push_back(now({c, s}));
         return trace;
     }},
};

class InterpreterVariables : public ::testing::TestWithParam<TracedProgram> {};

TEST_P(InterpreterVariables, EqualTheRunsAtEveryStep) {
    ProgramOnCanvas program(GetParam().source, GetParam().outside);
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    const Trace trace = GetParam().compiled();
    for (std::size_t step = 0; step < trace.size(); ++step) {
        // Names the step and the source line in every failure below, including those raised inside
        // SameValue.
        SCOPED_TRACE("step " + std::to_string(step) + ", line " +
                     std::to_string(program.Run().Line()));
        const std::vector<ShownVariable> shown = program.Run().Variables();
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same v.
        ASSERT_EQ(shown.size(), trace[step].size());
        for (std::size_t v = 0; v < shown.size(); ++v) {
            EXPECT_EQ(shown[v].name, trace[step][v].name);
            EXPECT_EQ(shown[v].type, trace[step][v].type) << shown[v].name;
            EXPECT_TRUE(SameValue(trace[step][v], shown[v].value));
        }
        if (step + 1 == trace.size())
            break;
        // A trace of n moments takes n - 1 steps, and the last of them must finish the run. With 9
        // moments, step 6 still expects BetweenSteps and step 7 expects Finished; the ninth moment
        // is then read from the finished run.
        ASSERT_EQ(program.Run().Step(),
                  step + 2 < trace.size() ? RunState::BetweenSteps : RunState::Finished);
    }
    EXPECT_EQ(program.Run().State(), RunState::Finished);
}

INSTANTIATE_TEST_SUITE_P(Programs, InterpreterVariables, ::testing::ValuesIn(kPrograms),
                         [](const auto& row) { return std::string(row.param.name); });

// How each type's value reads: as C++ writes it in a program.
TEST(InterpreterVariableValues, AreWrittenAsCppWritesThem) {
    struct Row {
        ValueType type;
        SlotValue value;
        const char* text;
        const char* shown;
    };
    // Each row sets the slot member that its type uses: i for int, bool and colour, l, d and e for
    // the wider numbers, while a text comes separately. The least int is written as a difference
    // because 2147483648 does not fit an int. In a colour the lowest byte is red, so 0x030201
    // reads RGB(1, 2, 3).
    const std::vector<Row> rows = {
        {ValueType::Int, {.i = -2147483647 - 1}, "", "-2147483648"},
        {ValueType::Long, {.l = 10'000'000'000}, "", "10000000000"},
        {ValueType::Double, {.d = 0.1 + 0.2}, "", "0.30000000000000004"},
        {ValueType::Double, {.d = 1e300}, "", "1e+300"},
        {ValueType::Double, {.d = -3}, "", "-3"},
        {ValueType::Extended, {.e = 0.5L}, "", "0.5"},
        {ValueType::Bool, {.i = 1}, "", "true"},
        {ValueType::Bool, {.i = 0}, "", "false"},
        {ValueType::Color, {.i = 0x0000FF}, "", "clRed"},
        {ValueType::Color, {.i = 0x030201}, "", "RGB(1, 2, 3)"},
        {ValueType::Color, {.i = 0x1F000005}, "", "0x1F000005"},
        {ValueType::Text, {}, "řádek\n\"x\"\\", "\"řádek\\n\\\"x\\\"\\\\\""},
        {ValueType::Text, {}, "", "\"\""},
        {ValueType::Canvas, {}, "", "Image1->Canvas()"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ValueText(row.type, row.value, String::fromUtf8(row.text)), row.shown)
            << row.shown;
}

// Before the first step a declaration's variable is not yet there; once the run has
// failed, the values that led to the error are shown.
TEST(InterpreterVariableValues, AfterAFailureShowTheValuesThatLedToIt) {
    ProgramOnCanvas program("int n = 3;\n"
                            "while (true)\n"
                            "    n = 10 / (n - 1) - 4;\n");
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    EXPECT_TRUE(program.Run().Variables().empty());
    // The condition never ends the loop, so only the error can. The first round gives 10 / 2 - 4 =
    // 1, and the second divides by 1 - 1.
    EXPECT_EQ(program.RunToEnd(), RunState::Failed);
    EXPECT_EQ(program.Run().Error(), "dělení nulou");
    // The failed assignment leaves n as the first round set it.
    EXPECT_EQ(program.Run().Variables(), (std::vector<ShownVariable>{{"n", "int", "1"}}));
}

} // namespace
