#pragma once

#include "Code.h"
#include "Diagnostic.h"
#include "Machine.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The interpreter of the C++ that the lessons teach: a program is the body of a handler,
// read and checked as a whole before it runs (CheckProgram), then run in steps on a
// canvas (Machine).

// A variable that the program finds declared before its first line, with its start value.
struct PredeclaredVariable {
    std::string name;
    std::variant<int, double> value;
};

// What a program runs in: the variables around it and the size of Image1.
struct ProgramSetting {
    std::vector<PredeclaredVariable> variables;
    int imageWidth = 0;
    int imageHeight = 0;
};

struct CheckedProgram {
    std::optional<CompiledProgram> program; // none when there is an error
    std::vector<Diagnostic> diagnostics;    // the error, if any, after the warnings

    bool Ok() const { return program.has_value(); }
};

// Reads a program's UTF-8 text and checks it in `setting`: its names, types and calls.
CheckedProgram CheckProgram(std::string_view source, const ProgramSetting& setting);
