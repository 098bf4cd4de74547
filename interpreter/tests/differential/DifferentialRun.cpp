// Runs generated programs both ways: read, checked and run by the interpreter, and compiled
// by g++ into the shared library named on the command line (CompiledPrograms.h). After each
// program the two must agree: the variables in scope at its last line, value and type, bit
// for bit as the look inside a run writes them, and the pictures, pixel for pixel.
//
// What C++ leaves undefined (signed overflow, division by zero, a number converted to a type
// it does not fit) the generator does not avoid: the interpreter must stop there with its
// run-time error, and the compiled code, built with g++'s undefined-behaviour checks set to
// trap, must trap. A trap where the interpreter ran on, or a run-time error where the
// compiled code ran on, is a difference too.
#include "CompiledPrograms.h"
#include "Interpreter.h"
#include "ToolkitForTests.h"

#include <array>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr int kWidth = 425;
constexpr int kHeight = 457;
const CompiledInputs kInputs{-7, 2, 2.5, 0.1};

std::vector<PredeclaredVariable> Inputs() {
    return {{"A", kInputs.A}, {"B", kInputs.B}, {"X", kInputs.X}, {"Y", kInputs.Y},
            {"I", 0},         {"D", 0.0},       {"Done", 0}};
}

// The run-time errors of what C++ leaves undefined.
bool IsUndefinedInCpp(const std::string& error) {
    for (const char* kind : {"přetečení", "dělení nulou", "se nevejde do typu", "NaN"})
        if (error.find(kind) != std::string::npos)
            return true;
    return false;
}

// What g++'s checks do not always trap: abs of the least integer and std::lrint beyond
// long (undefined or unspecified in C++), and an overflow in an integer expression converted
// to a narrower type, which g++ computes in that type, modulo 2^32, with no check:
// (int)(10 * Round(1e19)) gives it 10.
bool IsUncheckedByGcc(const std::string& error) {
    return error.find("abs(") != std::string::npos || error.find("lrint") != std::string::npos ||
           error.find("přetečení") != std::string::npos;
}

// The run's own limits (steps, drawing, the texts' length), which compiled code does not have:
// a program that reaches one is not compared.
bool IsLimit(const std::string& error) {
    return error.starts_with("program udělal ") || error.starts_with("program nakreslil ") ||
           error.starts_with("texty programu ");
}

struct Interpreted {
    bool checked = false;
    bool stopped = false; // by a run-time error
    bool limited = false; // by one of the run's limits
    std::string message;
    std::vector<ShownVariable> shown;
};

int LastLine(const std::string& source) {
    int line = 1;
    for (const char c : source)
        line += c == '\n';
    return line;
}

// Runs up to the program's last line, which the generator leaves to a statement that marks
// its end: the variables are then those of the whole program, still in scope.
Interpreted Interpret(const std::string& source, TCanvas& canvas) {
    Interpreted result;
    const CheckedProgram checked = CheckProgram(source, {Inputs(), kWidth, kHeight});
    if (!checked.Ok()) {
        const Diagnostic& error = checked.diagnostics.back();
        result.message = "refused at " + std::to_string(error.at.line) + ":" +
                         std::to_string(error.at.column) + ": " + error.message;
        return result;
    }
    result.checked = true;
    Machine machine(*checked.program, canvas);
    const int last = LastLine(source);
    while (true) {
        const RunState state = machine.Run(1);
        if (state == RunState::BetweenSteps && machine.Line() == last) {
            result.shown = machine.Variables();
            return result;
        }
        if (state != RunState::BetweenSteps) {
            result.stopped = state == RunState::Failed;
            result.limited = IsLimit(machine.Error());
            result.message = machine.Error().empty() ? "ended before its last line"
                                                     : "line " + std::to_string(machine.Line()) +
                                                           ": " + machine.Error();
            return result;
        }
    }
}

sigjmp_buf trapped;

extern "C" void OnTrap(int /*signal*/) {
    siglongjmp(trapped, 1);
}

// Whether the compiled program trapped (g++'s check of undefined behaviour).
bool RunCompiled(const GeneratedProgram& program, CompiledRun& run) {
    if (sigsetjmp(trapped, 1) != 0)
        return false;
    program.run(run);
    return true;
}

std::string Listed(const std::vector<ShownVariable>& variables) {
    std::string text;
    for (const ShownVariable& variable : variables)
        text += "  " + variable.type + " " + variable.name + " = " + variable.value + "\n";
    return text;
}

// Which sign a NaN gets C++ leaves open: an operation of two NaNs gives whichever operand
// g++'s registers put first, and g++ turns -a + b into b - a. NaNs count as equal here.
std::vector<ShownVariable> NaNsAlike(std::vector<ShownVariable> variables) {
    for (ShownVariable& variable : variables)
        if (variable.value == "-nan")
            variable.value = "nan";
    return variables;
}

std::string PictureDifference(const TCanvas& interpreted, const TCanvas& compiled) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (interpreted.Pixel(x, y) != compiled.Pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(interpreted.Pixel(x, y)) +
                       " != " + std::to_string(compiled.Pixel(x, y));
    if (interpreted.PenPos() != compiled.PenPos())
        return "pen position";
    if (interpreted.Pen.Color != compiled.Pen.Color ||
        interpreted.Brush.Color != compiled.Brush.Color ||
        interpreted.Font.Color != compiled.Font.Color)
        return "pen, brush or font colour";
    return "";
}

struct Tally {
    int programs = 0;
    long statements = 0;
    int stopped = 0;
    int differences = 0;
    int untrapped = 0; // stops where the compiled code ran on (IsUncheckedByGcc)
    int limited = 0;
    std::map<std::string, int> stops; // by the kind of the run-time error
};

std::string StopKind(const std::string& error) {
    for (const char* kind : {"přetečení", "dělení nulou", "NaN", "abs(", "lrint"})
        if (error.find(kind) != std::string::npos)
            return kind;
    return "se nevejde do typu";
}

// "" when both ways agree, else what differs.
std::string Difference(const GeneratedProgram& program, Tally& tally) {
    TBitmap interpretedPicture(kWidth, kHeight);
    TBitmap compiledPicture(kWidth, kHeight);
    const Interpreted interpreted = Interpret(program.source, *interpretedPicture.Canvas());
    if (!interpreted.checked)
        return interpreted.message;
    CompiledPicture image{&compiledPicture, kWidth, kHeight};
    CompiledRun run{&kInputs, &image, {}};
    if (interpreted.limited) {
        ++tally.limited;
        return "";
    }
    const bool returned = RunCompiled(program, run);
    if (interpreted.stopped) {
        if (!IsUndefinedInCpp(interpreted.message))
            return "the interpreter stopped: " + interpreted.message;
        if (returned && !IsUncheckedByGcc(interpreted.message))
            return "the interpreter stopped where C++ is defined: " + interpreted.message;
        tally.untrapped += returned;
        ++tally.stopped;
        ++tally.stops[StopKind(interpreted.message)];
        return "";
    }
    if (!interpreted.message.empty())
        return interpreted.message;
    if (!returned)
        return "C++ is undefined where the interpreter ran on";
    if (NaNsAlike(interpreted.shown) != NaNsAlike(run.shown))
        return "variables differ\ninterpreter:\n" + Listed(interpreted.shown) + "compiled:\n" +
               Listed(run.shown);
    return PictureDifference(*interpretedPicture.Canvas(), *compiledPicture.Canvas());
}

int ShowBothWays(const GeneratedProgram& program) {
    TBitmap interpretedPicture(kWidth, kHeight);
    TBitmap compiledPicture(kWidth, kHeight);
    const Interpreted interpreted = Interpret(program.source, *interpretedPicture.Canvas());
    CompiledPicture image{&compiledPicture, kWidth, kHeight};
    CompiledRun run{&kInputs, &image, {}};
    const bool returned = RunCompiled(program, run);
    std::cout << program.source << "\ninterpreter: " << interpreted.message << "\n"
              << Listed(interpreted.shown) << "compiled: " << (returned ? "" : "trapped\n")
              << Listed(run.shown);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: kg_interpreter_differential <compiled programs.so> [<program>]\n";
        return 2;
    }
    ToolkitForTests toolkit(argc, argv);
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::cerr << dlerror() << "\n";
        return 2;
    }
    const auto* programs =
        static_cast<const GeneratedProgram*>(dlsym(library, "kGeneratedPrograms"));
    const auto* count = static_cast<const int*>(dlsym(library, "kGeneratedProgramCount"));
    if (programs == nullptr || count == nullptr) {
        std::cerr << "no programs in " << argv[1] << "\n";
        return 2;
    }
    struct sigaction trap {};
    trap.sa_handler = OnTrap;
    sigaction(SIGILL, &trap, nullptr);
    if (argc == 3) // one program, its variables both ways
        return ShowBothWays(programs[std::stoi(argv[2])]);
    Tally tally;
    for (int i = 0; i < *count; ++i) {
        ++tally.programs;
        tally.statements += programs[i].statements;
        const std::string difference = Difference(programs[i], tally);
        if (!difference.empty()) {
            ++tally.differences;
            std::cout << "DIFFERENCE in program " << i << ": " << difference << "\n"
                      << programs[i].source << "\n\n";
        }
    }
    std::cout << "programs " << tally.programs << ", statements " << tally.statements
              << ", stopped by undefined behaviour " << tally.stopped << " (untrapped by g++ "
              << tally.untrapped << "), differences " << tally.differences << "\n";
    if (tally.limited > 0)
        std::cout << "  stopped: a limit of the run " << tally.limited << "\n";
    for (const auto& [kind, times] : tally.stops)
        std::cout << "  stopped: " << kind << " " << times << "\n";
    return tally.differences == 0 ? 0 : 1;
}
