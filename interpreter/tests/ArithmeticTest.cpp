// The interpreter's arithmetic against the compiler's: each case's text is run by the
// interpreter and compiled here, word for word, and the two results must be equal, bit for
// bit. Implicit conversions, division by zero and shadowing are the point of several cases,
// so the compiler's warnings about them are off in this file.
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wfloat-conversion"
#pragma GCC diagnostic ignored "-Wdiv-by-zero"
#pragma GCC diagnostic ignored "-Wshadow"

#include "CompiledCases.h"
#include "NumberFormat.h"
#include "ProgramOnCanvas.h"
#include "RunTime.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <math.h> // NOLINT(modernize-deprecated-headers): the overloads outside std are the point
#include <numbers>
#include <type_traits>

// The programs of this file include no header, and find the maths names overloaded as
// <math.h> declares them, the code here too.
static_assert(std::is_same_v<decltype(floor(1.0L)), long double>);
static_assert(std::is_same_v<decltype(abs(1.0)), double>);

namespace {

std::vector<PredeclaredVariable> Inputs() {
    return {{"A", kA}, {"B", kB}, {"X", kX}, {"Y", kY}, {"I", 0}, {"D", 0.0}};
}

// NOLINTBEGIN(bugprone-integer-division): whole-number division before a double is tested
const Case kCases[] = {
    // integer division and remainder truncate toward zero
    CASE(I = A / B),
    CASE(I = A % B),
    CASE(I = -A % B),
    CASE(I = A % -B),
    CASE(I = -A / -B),
    CASE(D = A / B),
    CASE(D = A / (double)B),
    CASE(D = double(A) / B),
    CASE(D = static_cast<double>(A / B)),
    CASE(I = 5 / B * 2.0),
    // double to int truncates on assignment, initialisation and casts
    CASE(I = X),
    CASE(I = -X),
    CASE(I = X * -1.48),
    CASE(int k = -X * 3; I = k),
    CASE(I = static_cast<int>(-3.7 + Y)),
    CASE(I = (int)(X * X)),
    CASE(I += X),
    CASE(I = 7; I *= X),
    CASE(I = 7; I /= X),
    // the run-time's Round: halves to the even neighbour
    CASE(I = Round(X)),
    CASE(I = Round(X + 1)),
    CASE(I = Round(-X)),
    CASE(I = Round(0.5)),
    CASE(I = Round(A / 2.0)),
    CASE(I = Round(Sin(X) * 200)),
    CASE(D = std::lrint(X)),
    CASE(D = std::lrint(X + 1)),
    // precedence and associativity
    CASE(I = 2 + 3 * 4 - 6 / 4 % 3),
    CASE(I = (2 + 3) * 4),
    CASE(I = A - B - 3),
    CASE(I = -A * -B),
    CASE(D = 1 + 2 * X / 4),
    CASE(I = !A + 1),
    CASE(I = A && B),
    CASE(I = A || 0),
    CASE(I = true + true),
    CASE(I = A < B),
    CASE(I = -B < A && A < B),
    CASE(I = A > B ? A : B),
    CASE(D = A > 0 ? X : A),
    CASE(I = A++ + B),
    CASE(I = ++A * 2),
    CASE(I = A-- - --B),
    CASE(I = B = 5),
    CASE(I = 1; I += I += 2),
    // the usual arithmetic conversions, in the order the operators take them
    CASE(D = A / B * X),
    CASE(D = X * A / B),
    CASE(D = 1 / 3 * 3.0),
    CASE(D = 1.0 / 3 * 3),
    CASE(D = 0.1 + 0.2),
    CASE(D = Y * 3),
    CASE(D = X * X - Y),
    CASE(D = A * Y + B * Y),
    CASE(D = X / 0),
    CASE(D = -X / 0),
    CASE(D = 0.0 / 0),
    CASE(D = 1e308 * 10),
    CASE(D = 5e-324 / 2),
    CASE(D = 4.35 * 100),
    CASE(I = 4.35 * 100),
    // the run-time: the C library's and the platform's (long double, 64-bit significand)
    CASE(D = sin(X)),
    CASE(D = cos(X) * 200),
    CASE(D = tan(Y)),
    CASE(D = sqrt(X)),
    CASE(D = pow(X, 3)),
    CASE(D = floor(-X)),
    CASE(D = ceil(-X)),
    CASE(D = fabs(-X)),
    CASE(I = abs(A)),
    CASE(D = abs(-X)),
    CASE(D = std::sqrt(2.0)),
    CASE(D = std::fmod(X, 1)),
    CASE(D = Sin(X) * 100),
    CASE(D = Cos(X) / 3),
    CASE(D = Sin(X) * A + Y),
    CASE(D = M_PI / 180 * A),
    CASE(D = std::numbers::pi * X),
    CASE(D = A * M_PI / 180),
    // the overloads: a long double (Sin, Cos) stays long double, a 64-bit integer (Round)
    // stays whole, with std:: and without
    CASE(D = std::floor(Cos(0) - 1e-18)),
    CASE(D = floor(Cos(0) - 1e-18)),
    CASE(D = std::ceil(Cos(0) + 1e-18)),
    CASE(D = std::trunc(Cos(0) - 1e-18)),
    CASE(D = std::round(Cos(0) / 2 - 1e-18)),
    CASE(D = (std::sqrt(Cos(Y)) - 1) * 1e17),
    CASE(D = (std::pow(Cos(Y), 3) - 1) * 1e17),
    CASE(D = pow(Sin(X), B) * 1e17),
    CASE(D = std::pow(B, 0.5)),
    CASE(D = std::fmod(Cos(Y) * 7, 2) * 1e17),
    CASE(D = atan2(Sin(X), Cos(X)) * 1e17),
    CASE(D = std::exp(Sin(Y)) * 1e17),
    CASE(D = std::fabs(Sin(-X)) * 1e17),
    CASE(D = std::abs(Sin(-X)) * 1e17),
    CASE(D = abs(Cos(X)) * 1e17),
    CASE(I = abs(Round(-3.2)) / 2),
    CASE(D = abs(Round(-3.2)) / 2),
    CASE(D = std::abs(Round(A * 1e15)) + 1),
    CASE(D = std::sqrt(Round(X * 1e6))),
    CASE(D = std::floor(A / 2)),
    CASE(D = std::lrint(Cos(0) * 2.5)),
    CASE(D = std::lrint(Cos(0) / 2 + 1e-18)),
    // valid C++ that a learner may write
    CASE(I = 1'000'000 / B),
    CASE(D = 0x1F * 1'000.5),
    CASE(int k{}; I = k + 1),
    CASE(int k{B}; double d{2}; I = k * 10; D = d / 4),
    CASE(bool t{1}; bool f{0}; I = t * 2 + f),
    CASE(int const n = 4; I = n * A),
    CASE(I = A < 0 and B > 0),
    CASE(I = not A or B),
    CASE(I = A not_eq B),
    CASE(double úhel = X; double přepona = úhel * 2; D = přepona - úhel),
    // conversions at the edges of int and of the 64-bit integers
    CASE(I = -2147483648.0),
    CASE(I = -2147483648.99),
    CASE(I = 2147483647.99),
    CASE(I = Cos(0) * 2147483647.5),
    CASE(auto r = Round(X); r = -9223372036854775808.0; D = r),
    CASE(auto r = Round(X); r = 9223372036854774784.0; D = r),
    CASE(D = std::lrint(-9223372036854775808.0)),
    // statements
    CASE(for (int i = 0; i < 10; i++) {
        if (i % 3 == 0)
            continue;
        I += i;
        if (I > 20)
            break;
    }),
    CASE(int n = 5; do { I += n; } while (--n > 0)),
    CASE(while (I < 100) I = I * 2 + 1),
    CASE(int k = 1; {
        int k = 2;
        I = k;
    } I = I * 10 + k),
    CASE(int a = 1, b = a + 1, c = b * 2; I = a * 100 + b * 10 + c),
    CASE(I = 17; I %= B + 3; I -= A; D = X; D -= I; D /= B),
    CASE(for (int i = 0; i < 3; i++) for (int j = 0; j < i; j++) I += i * j),
    CASE(bool b = X > 2; I = b ? 10 : 20; D = b),
    CASE(auto r = Round(X * 3); I = r; D = r / 2),
    CASE(I = std::min(A, B) * 100 + std::max(A, B)),
    CASE(double q = double(B * 5 - 400 / 2) / (400 / 2); D = q),
};
// NOLINTEND(bugprone-integer-division)

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

TEST(InterpreterArithmetic, EqualsTheCompilersBitForBit) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.program);
        ProgramOnCanvas program(std::string(c.program) + ";", Inputs());
        ASSERT_TRUE(program.Ok()) << program.FirstMessage();
        ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
        const Results expected = c.compiled();
        EXPECT_EQ(std::get<int>(*program.Run().Predeclared("I")), expected.I);
        const double d = std::get<double>(*program.Run().Predeclared("D"));
        EXPECT_TRUE(SameBits(d, expected.D)) << d << " != " << expected.D;
    }
}

// A number written too small for a double is zero, of its sign, as C++ reads it (g++ warns,
// and its warning cannot be turned off for one case, so the zeros are written here).
TEST(InterpreterArithmetic, NumbersTooSmallForADoubleAreZero) {
    const std::pair<const char*, double> numbers[] = {
        {"D = 1e-400;", 0.0}, {"D = -2.5e-330;", -0.0}, {"D = 1e-400 + X;", kX}};
    for (const auto& [text, expected] : numbers) {
        SCOPED_TRACE(text);
        ProgramOnCanvas program(text, Inputs());
        ASSERT_TRUE(program.Ok()) << program.FirstMessage();
        ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
        EXPECT_TRUE(SameBits(std::get<double>(*program.Run().Predeclared("D")), expected));
    }
}

// C++ joins a line that ends in a backslash to the next: a // comment goes on there.
TEST(InterpreterArithmetic, ACommentEndingInABackslashGoesOnToTheNextLine) {
    for (const char* end : {"\n", "\r\n"}) {
        ProgramOnCanvas program(std::string("I = 1; // dál \\") + end + "I = 2;" + end + "D = 3;",
                                Inputs());
        ASSERT_TRUE(program.Ok()) << program.FirstMessage();
        ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
        EXPECT_EQ(std::get<int>(*program.Run().Predeclared("I")), 1);
        EXPECT_EQ(std::get<double>(*program.Run().Predeclared("D")), 3.0);
    }
}

// TColor is unsigned: outside the picture Pixel gives clInvalid, 2^32 - 1 as a number, and
// -1 as an int (modulo 2^32).
TEST(InterpreterArithmetic, AColourConvertsAsTheUnsignedNumberItIs) {
    ProgramOnCanvas program("D = (double)Image1->Canvas()->Pixel(500, 500);\n"
                            "I = Image1->Canvas()->Pixel(500, 500);",
                            Inputs());
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
    EXPECT_EQ(std::get<double>(*program.Run().Predeclared("D")),
              static_cast<double>(TColor{clInvalid}));
    EXPECT_EQ(std::get<int>(*program.Run().Predeclared("I")), static_cast<int>(clInvalid));
}

// A program that includes <cmath> and not <math.h> finds outside std only the C functions:
// floor of a double, abs of an int.
TEST(InterpreterArithmetic, CmathAloneLeavesTheCFunctionsOutsideStd) {
    for (int i = 0; i < kCmathOnlyCaseCount; ++i) {
        const Case& c = kCmathOnlyCases[i];
        SCOPED_TRACE(c.program);
        ProgramOnCanvas program(std::string("#include <cmath>\n") + c.program + ";", Inputs());
        ASSERT_TRUE(program.Ok()) << program.FirstMessage();
        ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
        const Results expected = c.compiled();
        EXPECT_EQ(std::get<int>(*program.Run().Predeclared("I")), expected.I);
        const double d = std::get<double>(*program.Run().Predeclared("D"));
        EXPECT_TRUE(SameBits(d, expected.D)) << d << " != " << expected.D;
    }
}

struct RunError {
    const char* program;
    const char* message;
    int line;
};

// What C++ leaves undefined stops the run, at the line where it happens.
TEST(InterpreterArithmetic, UndefinedResultsStopTheRunWithTheirLine) {
    const RunError errors[] = {
        {"I = A * 1000000000;", "přetečení: výsledek operace „*“ se nevejde do typu int", 1},
        {"I = 2147483647;\nI = I + 1;", "přetečení: výsledek operace „+“ se nevejde do typu int",
         2},
        {"I = -2147483647;\nI -= B;", "přetečení: výsledek operace „-“ se nevejde do typu int", 2},
        {"I = 2147483647;\n\nI++;", "přetečení: výsledek operace „++“ se nevejde do typu int", 3},
        {"I = -2147483647 - 1;\nI = -I;", "přetečení: výsledek operace „-“ se nevejde do typu int",
         2},
        {"I = -2147483647 - 1;\nI = I / -1;",
         "přetečení: výsledek operace „/“ se nevejde do typu int", 2},
        {"I = -2147483647 - 1;\nI = I % -1;",
         "přetečení: výsledek operace „%“ se nevejde do typu int", 2},
        {"I = A / (B - 2);", "dělení nulou", 1},
        {"int zero = 0;\nI = A % zero;", "dělení nulou", 2},
        {"I = X * 1e10;", "číslo 25000000000 se nevejde do typu int", 1},
        {"I = 0.0 / 0;", "NaN (není číslo) nelze převést na int", 1},
        {"I = static_cast<int>(-2147483649.0);", "číslo -2147483649 se nevejde do typu int", 1},
        {"I = abs(-2147483647 - 1);", "přetečení: abs(-2147483648) se nevejde do typu int", 1},
        {"D = std::lrint(1e19);", "std::lrint: číslo 1E19 se nevejde do typu long", 1},
        {"I = 2147483648.0;", "číslo 2147483648 se nevejde do typu int", 1},
        {"I = Cos(0) * 2147483648.0;", "číslo 2147483648 se nevejde do typu int", 1},
        {"I = -2147483649.0;", "číslo -2147483649 se nevejde do typu int", 1},
        {"auto r = Round(X);\nr = 9223372036854775808.0;",
         "číslo 9.22337203685478E18 se nevejde do typu long", 2},
        {"D = std::lrint(9223372036854775808.0);",
         "std::lrint: číslo 9.22337203685478E18 se nevejde do typu long", 1},
        {"auto r = Round(9e18);\nr = r + Round(3e17);",
         "přetečení: výsledek operace „+“ se nevejde do typu long", 2},
        {"auto r = Round(-9e18);\nr = r - Round(3e17);",
         "přetečení: výsledek operace „-“ se nevejde do typu long", 2},
        {"auto r = Round(3e18);\nr = r * 4;",
         "přetečení: výsledek operace „*“ se nevejde do typu long", 2},
        {"auto r = Round(-9223372036854775808.0);\nD = r / Round(-1);",
         "přetečení: výsledek operace „/“ se nevejde do typu long", 2},
        {"auto r = Round(-9223372036854775808.0);\nD = r % Round(-1);",
         "přetečení: výsledek operace „%“ se nevejde do typu long", 2},
        {"auto r = Round(-9223372036854775808.0);\nD = -r;",
         "přetečení: výsledek operace „-“ se nevejde do typu long", 2},
        {"auto r = Round(-9223372036854775808.0);\nD = std::abs(r);",
         "přetečení: abs(-9223372036854775808) se nevejde do typu long", 2},
        {"auto r = Round(X);\nD = r % Round(0);", "dělení nulou", 2},
    };
    for (const RunError& error : errors) {
        SCOPED_TRACE(error.program);
        ProgramOnCanvas program(error.program, Inputs());
        ASSERT_TRUE(program.Ok()) << program.FirstMessage();
        EXPECT_EQ(program.RunToEnd(), RunState::Failed);
        EXPECT_EQ(program.Run().Error(), error.message);
        EXPECT_EQ(program.Run().Line(), error.line);
    }
}

// Whether the numbers that a run gives to the canvas as texts are those of the compiled
// code: drawn by both, the pictures must be equal.
#define TEXT_CASE(...)                                                                             \
    std::pair<const char*, String> {                                                               \
#__VA_ARGS__, __VA_ARGS__                                                                  \
    }

TEST(InterpreterArithmetic, NumberTextsAreThoseOfTheRunTime) {
    const QChar separator = FormatSettings.DecimalSeparator;
    for (const QChar comma : {QChar(u','), QChar(u'.')}) {
        FormatSettings.DecimalSeparator = comma;
        const int A = kA;
        const double X = kX, Y = kY;
        const std::pair<const char*, String> texts[] = {
            TEXT_CASE(IntToStr(A)),
            TEXT_CASE(FloatToStr(X)),
            TEXT_CASE(FloatToStr(Y * 3)),
            TEXT_CASE(FloatToStr(Sin(X) * 1e20)),
            TEXT_CASE(FloatToStr(-0.00001)),
            TEXT_CASE(IntToStr(A) + " a " + FloatToStr(X / 3)),
            TEXT_CASE(String("x = ") + IntToStr(A) + " a " + String(FloatToStr(X))),
            TEXT_CASE(FloatToStr(double(A / 2)) + IntToStr(X)), // NOLINT(bugprone-integer-division)
        };
        for (const auto& [expression, expected] : texts) {
            SCOPED_TRACE(expression);
            ProgramOnCanvas program(
                std::string("TCanvas* canvas = Image1->Canvas();\ncanvas->TextOut(3, 4, ") +
                    expression + ");",
                Inputs());
            ASSERT_TRUE(program.Ok()) << program.FirstMessage();
            ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
            TBitmap compiled(ProgramOnCanvas::kWidth, ProgramOnCanvas::kHeight);
            compiled.Canvas()->TextOut(3, 4, expected);
            EXPECT_EQ(program.Picture().Canvas()->PenPos(), compiled.Canvas()->PenPos());
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 300; ++x)
                    ASSERT_EQ(program.Picture().Canvas()->Pixel(x, y),
                              compiled.Canvas()->Pixel(x, y))
                        << x << "," << y;
        }
    }
    FormatSettings.DecimalSeparator = separator;
}

} // namespace
