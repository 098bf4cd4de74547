#pragma once

// What the generated programs, compiled by g++ into a shared library, see: the run-time's
// headers and the maths overloads that a program without #include finds, the picture as
// Image1, and Show, which writes a variable's value as the interpreter's look inside a run
// writes it. The driver (DifferentialRun.cpp) loads the library and runs each program both
// ways.
#include "Colors.h"
#include "Image.h"
#include "Machine.h"
#include "NumberFormat.h"
#include "RunTime.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <math.h> // NOLINT(modernize-deprecated-headers): the overloads outside std are the point
#include <numbers>
#include <vector>

// The run-time's colours beyond those of Colors.h, with the values that the interpreter
// gives them.
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;

// Image1 as the compiled code sees it: the picture that the interpreter also draws on.
struct CompiledPicture {
    TBitmap* bitmap;
    int width;
    int height;
    TCanvas* Canvas() const { return bitmap->Canvas(); }
    int Width() const { return width; }
    int Height() const { return height; }
};

// The inputs, read through volatile so that g++ computes with them at run time, as the
// interpreter does, instead of folding the programs while compiling.
struct CompiledInputs {
    volatile int A;
    volatile int B;
    volatile double X;
    volatile double Y;
};

struct CompiledRun {
    const CompiledInputs* inputs;
    CompiledPicture* Image1;
    std::vector<ShownVariable> shown;
};

inline void Show(CompiledRun& run, const char* name, bool value) {
    run.shown.push_back({name, "bool", ValueText(ValueType::Bool, SlotValue{.i = value})});
}
inline void Show(CompiledRun& run, const char* name, int value) {
    run.shown.push_back({name, "int", ValueText(ValueType::Int, SlotValue{.i = value})});
}
inline void Show(CompiledRun& run, const char* name, long value) {
    run.shown.push_back({name, "long", ValueText(ValueType::Long, SlotValue{.l = value})});
}
inline void Show(CompiledRun& run, const char* name, double value) {
    run.shown.push_back({name, "double", ValueText(ValueType::Double, SlotValue{.d = value})});
}
inline void Show(CompiledRun& run, const char* name, long double value) {
    run.shown.push_back(
        {name, "long double", ValueText(ValueType::Extended, SlotValue{.e = value})});
}
inline void Show(CompiledRun& run, const char* name, unsigned value) {
    run.shown.push_back(
        {name, "TColor", ValueText(ValueType::Color, SlotValue{.i = static_cast<int>(value)})});
}
inline void Show(CompiledRun& run, const char* name, const String& value) {
    run.shown.push_back({name, "String", ValueText(ValueType::Text, SlotValue{}, value)});
}

inline void Show(CompiledRun& run, const char* name, const TCanvas* /*canvas*/) {
    run.shown.push_back({name, "TCanvas*", ValueText(ValueType::Canvas, SlotValue{})});
}

struct GeneratedProgram {
    const char* source;
    int statements;
    void (*run)(CompiledRun&);
};

// What the library gives the driver.
extern "C" {
extern const GeneratedProgram kGeneratedPrograms[];
extern const int kGeneratedProgramCount;
}
