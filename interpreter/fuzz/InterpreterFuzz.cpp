// Fuzzing the interpreter's whole path (libFuzzer): any bytes are read and checked as a
// program, and a program that passes is run on a canvas under a small step cap. For every
// input it checks:
// - a program that does not pass has exactly one diagnostic, an error with a message, at a
//   line and column within the text;
// - a run ends, finished or failed, within the step cap, a failure with a message and a line;
// - the same program run again in slices of a few steps ends the same way: same state, steps,
//   line and message.
#include "Image.h"
#include "Interpreter.h"
#include "ToolkitForTests.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr RunLimits kLimits{.maxSteps = 20'000, .maxTextCharacters = 1 << 16};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "interpreter: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

ProgramSetting Setting() {
    ProgramSetting setting;
    setting.imageWidth = 425;
    setting.imageHeight = 457;
    setting.variables = {{"OriginX", 40},    {"OriginY", 228},    {"XAxisLength", 360},
                         {"XTickStep", 30},  {"YAxisRange", 400}, {"YTickStep", 20},
                         {"TickIndex", 0},   {"LessonStep", 0},   {"Angle", 0.0},
                         {"CurveValue", 0.0}};
    return setting;
}

void CheckRejected(std::string_view source, const CheckedProgram& checked) {
    Check(checked.diagnostics.size() == 1, "a rejected program has one diagnostic");
    const Diagnostic& error = checked.diagnostics.front();
    Check(!error.warning && !error.message.empty(), "the diagnostic is an error with a message");
    std::size_t start = 0;
    for (int line = 1; line < error.at.line; ++line) {
        start = source.find('\n', start);
        Check(start != std::string_view::npos, "the error's line is in the text");
        ++start;
    }
    const std::string_view line = source.substr(start, source.find('\n', start) - start);
    const auto characters = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    Check(error.at.line >= 1 && error.at.column >= 1 && error.at.column <= characters + 1,
          "the error's column is in its line");
}

void CheckRun(const CompiledProgram& program, TCanvas& canvas) {
    Machine whole(program, canvas, kLimits);
    const RunState end = whole.Run(kLimits.maxSteps + 1);
    Check(end == RunState::Finished || end == RunState::Failed, "a run ends within the cap");
    Check(whole.StepsTaken() <= kLimits.maxSteps, "a run stays within the cap");
    Check(end == RunState::Finished || !whole.Error().empty(), "a failure says why");
    Check(whole.Line() >= 1, "a run has a line");

    Machine sliced(program, canvas, kLimits);
    while (sliced.Run(7) == RunState::BetweenSteps) {
    }
    Check(sliced.State() == end, "slices end as the whole run does");
    Check(sliced.StepsTaken() == whole.StepsTaken(), "slices take the whole run's steps");
    Check(sliced.Line() == whole.Line(), "slices end at the whole run's line");
    Check(sliced.Error() == whole.Error(), "slices fail as the whole run does");
}

// Both live as long as the process and are never destroyed: at exit, after Qt's own globals
// have gone, the toolkit's destruction would crash.
ToolkitForTests* toolkit = nullptr;
TBitmap* picture = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    toolkit = new ToolkitForTests(*argc, *argv);
    picture = new TBitmap(425, 457);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const CheckedProgram checked = CheckProgram(source, Setting());
    if (!checked.Ok()) {
        CheckRejected(source, checked);
        return 0;
    }
    CheckRun(*checked.program, *picture->Canvas());
    return 0;
}
