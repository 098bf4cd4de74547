// How long a tick of the learner's run keeps the event loop: the try-it window's slices for
// endless loops that draw heavily, on the steady clock (the window's own slice clock), the
// program otherwise on the virtual clock. For each program: the longest and the median slice
// over the ticks, and the time from an Esc at a slice's start to the run's end (the slice
// that Esc waits for, then the stop itself). Targets: no slice longer than 50 ms, Esc
// answered within 100 ms. Last, what the slicing costs a loop that draws nothing, against
// the machine running it in one call.
//   kg_tryit_slice_bench [ticks]
#include "Figures.h"
#include "ProgramOnVirtualClock.h"
#include "TemporaryWorkingDirectory.h"
#include "ToolkitForTests.h"
#include "tryit/TryItForm.h"
#include "tryit/TryItRun.h"
#include "window/Unit1.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

struct HeavyProgram {
    const char* name;
    const char* code;
};

constexpr HeavyProgram kPrograms[] = {
    {"texts of 4 096 letters", "String s = \"x\";\nfor (int i = 0; i < 12; i++) s = s + s;\n"
                               "while (true) canvas->TextOut(0, 0, s);"},
    {"texts of 16 384 letters", "String s = \"x\";\nfor (int i = 0; i < 14; i++) s = s + s;\n"
                                "while (true) canvas->TextOut(0, 0, s);"},
    {"rectangles over the canvas", "while (true) canvas->Rectangle(0, 0, 425, 457);"},
    {"lines across the canvas", "while (true) {\n  canvas->MoveTo(0, 0);\n"
                                "  canvas->LineTo(424, 456);\n}"},
    {"pixels", "int i = 0;\nwhile (true) canvas->SetPixel(i++ % 425, 5, clRed);"},
};

void Measure(const HeavyProgram& program, int ticks) {
    ProgramOnVirtualClock running;
    Form1->TryIt1->Click();
    TTryItForm& form = *TryItForm;
    form.Limits.maxSteps = std::numeric_limits<std::int64_t>::max();
    form.Editor->SetText(String("TCanvas* canvas = Image1->Canvas();\n") + program.code);
    Figure slices, esc;
    form.RunButton->Click(); // reads and checks the program, and runs the first slice
    for (int tick = 0; tick < ticks; ++tick)
        slices.samples.push_back(PerCallMs(1, [&] { RunTick(form); }));
    // Esc comes at a slice's start: it waits for that slice, then stops the run.
    esc.samples.push_back(PerCallMs(1, [&] {
        RunTick(form);
        StopLearnersProgram(form);
    }));
    std::printf("%s\n", program.name);
    Print("  slice", slices);
    std::printf("%-44s %.4f ms\n", "  longest slice", slices.Max());
    std::printf("%-44s %.4f ms\n", "  Esc answered after", esc.Max());
    form.Close();
}

// What slicing costs a loop that draws nothing: its steps per millisecond in the window's
// slices against the same loop run by the machine in one call.
void MeasureThroughput(int ticks) {
    const char* const loop = "int i = 0;\nwhile (true) i = (i + 1) % 7;";
    ProgramOnVirtualClock running;
    Form1->TryIt1->Click();
    TTryItForm& form = *TryItForm;
    form.Limits.maxSteps = std::numeric_limits<std::int64_t>::max();
    form.Editor->SetText(loop);
    form.RunButton->Click();
    const std::int64_t before = form.Running->StepsTaken();
    const double sliced = PerCallMs(ticks, [&] { RunTick(form); }) * ticks;
    const double slicedRate = static_cast<double>(form.Running->StepsTaken() - before) / sliced;
    StopLearnersProgram(form);
    const CheckedProgram checked = CheckProgram(loop, form.Setting);
    Machine whole(*checked.program, *form.Surface->Canvas(), form.Limits);
    const std::int64_t steps = 2'000'000;
    const double direct = PerCallMs(1, [&] { whole.Run(steps); });
    std::printf("a loop that draws nothing\n");
    std::printf("%-44s %.0f steps/ms\n", "  in slices", slicedRate);
    std::printf("%-44s %.0f steps/ms\n", "  in one call (floor)",
                static_cast<double>(steps) / direct);
    std::printf("%-44s %.2f\n", "  slices over the floor",
                slicedRate * direct / static_cast<double>(steps));
    form.Close();
}

} // namespace

int main(int argc, char* argv[]) {
    const int ticks = argc > 1 ? std::stoi(argv[1]) : 50;
    ToolkitForTests toolkit(argc, argv);
    TemporaryWorkingDirectory dir;
    setenv("XDG_DATA_HOME", (dir.Path() / "data").c_str(), 1);
    for (const HeavyProgram& program : kPrograms)
        Measure(program, ticks);
    MeasureThroughput(ticks);
    return 0;
}
