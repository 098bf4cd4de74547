// The program against the toolkit alone (bench/floor/FloorWork), measured in the same run,
// in turn, round after round, on whatever display the toolkit finds (run it on an X server
// for the real window):
//   kg_floor_bench <lesson texts folder> [rounds]
// - the heaviest ticks: lesson 3's second (13 label loads) and lesson 4's second (21), in
//   the shown window, the repaint that follows apart;
// - a lesson text load of 64 KiB that the box already shows (as in those ticks), and of a
//   1 MiB file, against reading and decoding the same file with QStringDecoder;
// - a load of 64 KiB that replaces the box's text, against reading, decoding and showing it.
// Prints the median and range of each, and the floor's time over the program's (the
// program's share of the floor's throughput).
#include "Figures.h"
#include "FloorWork.h"
#include "ProgramOnVirtualClock.h"
#include "TemporaryWorkingDirectory.h"
#include "ToolkitForTests.h"
#include "lessons/LessonState.h"
#include "lessons/LessonText.h"
#include "window/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

namespace {

// The program, its window shown.
class Program {
  public:
    Program() {
        Form1->Show();
        program_.Application().ProcessMessages();
    }
    // Runs the next tick; returns how long it took.
    double TickMs() {
        const auto start = Wall::now();
        program_.Clock().RunNextWakeUp();
        return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
    }
    double RepaintMs() {
        const auto start = Wall::now();
        program_.Application().ProcessMessages();
        return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
    }
    void RunUntilButton() {
        while (!Form1->Button1->Enabled())
            TickMs();
        program_.Application().ProcessMessages();
    }

  private:
    ProgramOnVirtualClock program_;
};

void PrintRatio(const char* what, const Figure& program, const Figure& floor) {
    Print(what, program);
    std::printf("%-44s median %9.4f ms (%.4f-%.4f)\n", "  floor", floor.Median(), floor.Min(),
                floor.Max());
    std::printf("%-44s %.2f\n", "  program's share of the floor's throughput",
                floor.Median() / program.Median());
}

std::string Utf8TextOfSize(const std::string& sample, std::size_t size) {
    std::string text = "\xEF\xBB\xBF";
    while (text.size() + sample.size() <= size)
        text += sample;
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <lesson texts folder> [rounds]\n", argv[0]);
        return 2;
    }
    const fs::path texts = fs::absolute(argv[1]);
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 15;
    ToolkitForTests toolkit(argc, argv);
    TemporaryWorkingDirectory dir;
    CopyLessonTexts(texts, dir);

    // The heaviest ticks, and the floors of their work.
    Figure xTick, yTick, xRepaint, yRepaint, xFloor, yFloor;
    for (int round = 0; round < rounds; ++round) {
        const auto floors = [&] {
            xFloor.samples.push_back(PerCallMs(1, [] { FloorWork::LabelTick("t3_5.txt", 13); }));
            yFloor.samples.push_back(PerCallMs(1, [] { FloorWork::LabelTick("t4_5.txt", 21); }));
        };
        if (round % 2 == 0)
            floors();
        Program program;
        for (int lesson = 1; lesson <= 4; ++lesson) {
            Form1->Button1->Click();
            if (lesson < 3) {
                program.RunUntilButton();
                continue;
            }
            while (LessonState.LessonStep < 2) {
                const double ms = program.TickMs(); // the credit line's, the marks' or the labels'
                const double repaintMs = program.RepaintMs();
                if (LessonState.LessonStep == 2) {
                    (lesson == 3 ? xTick : yTick).samples.push_back(ms);
                    (lesson == 3 ? xRepaint : yRepaint).samples.push_back(repaintMs);
                }
            }
            program.RunUntilButton();
        }
        if (round % 2 == 1)
            floors();
    }
    PrintRatio("lesson 3's second tick (13 loads)", xTick, xFloor);
    Print("  and its repaint", xRepaint);
    PrintRatio("lesson 4's second tick (21 loads)", yTick, yFloor);
    Print("  and its repaint", yRepaint);

    // Lesson text loads against reading and decoding the same file.
    const std::string sample =
        "Popisky osy y: Canvas->TextOut(x, y, FloatToStr(hodnota)); P\xC5\x99\xC3\xADklad "
        "\xC4\x8D\xC3\xADsel -1 a\xC5\xBE 1.\r\n";
    dir.Write("same64k.txt", Utf8TextOfSize(sample, std::size_t{64} * 1024));
    dir.Write("mebibyte.txt", Utf8TextOfSize(sample, std::size_t{1024} * 1024));
    dir.Write("other64k.txt", Utf8TextOfSize("Jin\xC3\xBD " + sample, std::size_t{64} * 1024));
    Program program;
    LoadLessonText("same64k.txt");
    Figure same, sameFloor, mebibyte, mebibyteFloor, replacing, replacingFloor;
    bool other = false;
    for (int round = 0; round < 4 * rounds; ++round) {
        const auto programs = [&] {
            same.samples.push_back(PerCallMs(50, [] { LoadLessonText("same64k.txt"); }));
            mebibyte.samples.push_back(PerCallMs(5, [] {
                try {
                    LoadLessonText("mebibyte.txt"); // more than the box takes
                } catch (const std::exception&) {
                }
            }));
            replacing.samples.push_back(PerCallMs(10, [&other] {
                LoadLessonText((other = !other) ? "other64k.txt" : "same64k.txt");
            }));
            program.RepaintMs();
        };
        const auto floors = [&] {
            sameFloor.samples.push_back(
                PerCallMs(50, [] { FloorWork::ReadAndDecode("same64k.txt"); }));
            mebibyteFloor.samples.push_back(
                PerCallMs(5, [] { FloorWork::ReadAndDecode("mebibyte.txt"); }));
            replacingFloor.samples.push_back(PerCallMs(10, [&other] {
                FloorWork::ReadDecodeAndShow((other = !other) ? "other64k.txt" : "same64k.txt");
            }));
        };
        if (round % 2 == 0) {
            programs();
            floors();
        } else {
            floors();
            programs();
        }
    }
    PrintRatio("load of 64 KiB that the box shows", same, sameFloor);
    PrintRatio("load of 1 MiB (more than the box takes)", mebibyte, mebibyteFloor);
    PrintRatio("load of 64 KiB that replaces the box's", replacing, replacingFloor);
    return 0;
}
