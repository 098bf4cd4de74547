// What a jump in the course costs: the program on the virtual clock runs the whole course
// (and then, for the second figure, an hour more in lesson 6, whose timer ticks at 100 Hz
// after its curve), and is then shown at moments of it through the timeline's replay.
// Its floor, measured in the same rounds: the same presses replayed by a fresh program on
// the virtual clock, no window shown.
//   kg_jump_bench <lesson texts folder> [rounds]
// Prints the median and range of each, and the jump's time over the floor's.
#include "Figures.h"
#include "ProgramOnVirtualClock.h"
#include "TemporaryWorkingDirectory.h"
#include "ToolkitForTests.h"
#include "controls/CourseHistory.h"
#include "window/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The course clicked through as soon as the button comes back; then `extraMs` more.
void StraightRun(ProgramOnVirtualClock& program, int extraMs) {
    for (int lesson = 1; lesson <= 6; ++lesson) {
        Form1->Button1->Click();
        while (!Form1->Button1->Enabled())
            program.Clock().RunNextWakeUp();
    }
    program.Advance(extraMs);
}

// The floor: a fresh program given the same presses at the same moments, up to `moment`.
void ReplayedByAFreshProgram(const std::vector<Clock::Time>& presses, Clock::Time moment) {
    ProgramOnVirtualClock program;
    for (const Clock::Time press : presses) {
        program.Clock().Advance(press - program.Clock().Now());
        Form1->Button1->Click();
    }
    program.Clock().Advance(moment - program.Clock().Now());
}

void Measure(const char* name, int extraMs, int rounds) {
    Figure jump, floor;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Clock::Time> presses;
        Clock::Time end{};
        {
            ProgramOnVirtualClock program;
            StraightRun(program, extraMs);
            presses = CourseHistory.presses;
            end = Form1->CoursePace->Now();
            jump.samples.push_back(PerCallMs(1, [&] { ReplayCourse(presses.size(), end); }));
        }
        floor.samples.push_back(PerCallMs(1, [&] { ReplayedByAFreshProgram(presses, end); }));
    }
    Print(name, jump);
    Print("  floor", floor);
    std::printf("%-44s %.2f\n", "  jump over floor", jump.Median() / floor.Median());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <lesson texts folder> [rounds]\n", argv[0]);
        return 2;
    }
    const fs::path texts = fs::absolute(argv[1]);
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 9;
    ToolkitForTests toolkit(argc, argv);
    TemporaryWorkingDirectory dir;
    CopyLessonTexts(texts, dir);

    Measure("to the end of the whole course", 0, rounds);
    Measure("to the end of an hour in lesson 6", 3'600'000, std::max(1, rounds / 3));
    return 0;
}
