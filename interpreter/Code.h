#pragma once

#include "Diagnostic.h"
#include "StringType.h"
#include "ValueType.h"

#include <cstdint>
#include <string>
#include <vector>

// The checked program, compiled for the machine (Machine.h): instructions on numbered slots
// whose types the checker has settled, so that running needs no names and no type tests.

// One value: which member holds it follows from the slot's type, fixed at checking.
// Bool and TColor live in `i` (0 or 1; the colour's 32 bits).
union SlotValue {
    std::int32_t i;
    std::int64_t l;
    double d;
    long double e;
};

// Nothing depends on the order of the opcodes: Machine::Run's switch names each of them and
// has no default, so that an opcode added here and not run there fails the build, and each
// helper that Run hands an opcode to stops the run with an error at one not its own.
enum class Op : std::uint8_t {
    Halt,
    Step, // a: the line of the statement that starts here
    Move,
    MoveText,
    // int, with overflow and division by zero caught
    AddI,
    SubI,
    MulI,
    DivI,
    ModI,
    NegI,
    IncI,
    DecI,
    AddL,
    SubL,
    MulL,
    DivL,
    ModL,
    NegL,
    AddD,
    SubD,
    MulD,
    DivD,
    NegD,
    AddE,
    SubE,
    MulE,
    DivE,
    NegE,
    // comparisons: a := b op c as bool (> and >= swap the operands)
    LtI,
    LeI,
    EqI,
    NeI,
    LtL,
    LeL,
    EqL,
    NeL,
    LtD,
    LeD,
    EqD,
    NeD,
    LtE,
    LeE,
    EqE,
    NeE,
    EqText,
    NeText,
    Not,
    // conversions: a := b
    IntToLong,
    IntToDouble,
    IntToExtended,
    IntToBool,
    LongToInt,
    LongToDouble,
    LongToExtended,
    LongToBool,
    DoubleToInt,
    DoubleToLong,
    DoubleToExtended,
    DoubleToBool,
    ExtendedToInt,
    ExtendedToLong,
    ExtendedToDouble,
    ExtendedToBool,
    ColorToLong,
    ColorToDouble,
    ColorToExtended, // TColor is unsigned: its 32 bits as a number from 0
    // jumps to instruction a
    Jump,
    JumpIfFalse,
    JumpIfTrue, // on slot b
    JumpLtI,
    JumpLeI,
    JumpEqI,
    JumpNeI, // when b op c holds
    // the run-time; arguments in consecutive slots from b
    Math1,
    Math2, // c: the function's number (Math1Functions, Math2Functions)
    Math1E,
    Math2E, // the same in long double
    SinE,
    CosE,
    RoundE,
    Lrint,
    LrintE,
    AbsI,
    AbsL,
    Rgb,
    IntToStr,
    FloatToStr,
    Concat, // texts: a := b + c
    // the canvas
    MoveTo,
    LineTo,
    Rectangle,
    TextOut,
    SetPixel,
    GetPixel, // TextOut: c is the text
    SetPenColor,
    GetPenColor,
    SetBrushColor,
    GetBrushColor,
    SetFontColor,
    GetFontColor,
};

struct Instruction {
    Op op;
    std::int32_t a = 0, b = 0, c = 0;
};

struct CompiledProgram {
    std::vector<Instruction> code;
    std::vector<int> lines;        // the line of each instruction
    std::vector<SlotValue> values; // start values: constants, the predeclared variables, zeros
    std::vector<String> texts;     // start values of the text slots
    std::vector<Diagnostic> warnings;
    struct Predeclared {
        std::string name;
        int slot;
        bool isDouble;
    };
    std::vector<Predeclared> predeclared; // where the variables from outside are kept
    // Every variable that the program can name: those from outside first (as many as
    // `predeclared`), then the program's own in the order of their declarations, with the
    // instructions where its name is in scope: from the one after its declaration has given it its
    // start value up to its block's end.
    struct Variable {
        std::string name;
        ValueType type;
        int slot; // a text's among the text slots
        int from;
        int to; // the first instruction past its scope
    };
    std::vector<Variable> variables;
};

// The run-time's functions of one and of two doubles, by number, and the same functions of
// long doubles (their overloads in <cmath>), by the same numbers.
using Math1Function = double (*)(double);
using Math2Function = double (*)(double, double);
using Math1ExtendedFunction = long double (*)(long double);
using Math2ExtendedFunction = long double (*)(long double, long double);
const std::vector<Math1Function>& Math1Functions();
const std::vector<Math2Function>& Math2Functions();
const std::vector<Math1ExtendedFunction>& Math1ExtendedFunctions();
const std::vector<Math2ExtendedFunction>& Math2ExtendedFunctions();
