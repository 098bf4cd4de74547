// What the course costs in processor time: the whole course on the virtual clock, and
// the load of a lesson text as long as the narration box takes.
#include "Memo.h"
#include "ProgramOnVirtualClock.h"
#include "TemporaryWorkingDirectory.h"
#include "ToolkitForTests.h"
#include "lessons/LessonFiles.h"
#include "window/Unit1.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

void WholeCourseInVirtualTime(benchmark::State& state) {
    TemporaryWorkingDirectory dir;
    for (const char* name : LessonFile::All)
        dir.Write(name, std::string("\xEF\xBB\xBF") + name + " text");
    for (auto _ : state) {
        ProgramOnVirtualClock program;
        for (int lesson = 1; lesson <= 6; ++lesson) {
            Form1->Button1->Click();
            while (!Form1->Button1->Enabled())
                program.Clock().Advance(std::chrono::milliseconds(10));
        }
        benchmark::DoNotOptimize(Form1->Image1->Picture());
    }
}
BENCHMARK(WholeCourseInVirtualTime)->Unit(benchmark::kMillisecond);

// Loading a text of the box's full capacity, shown in the visible narration box.
void LoadTextOfFullCapacity(benchmark::State& state) {
    TemporaryWorkingDirectory dir;
    const std::string line = std::string(60, 'x') + "\r\n";
    std::string text = "\xEF\xBB\xBF";
    while (text.size() + line.size() <= static_cast<std::size_t>(TMemo::kCapacity))
        text += line;
    std::string other = text;
    other[3] = 'y';
    dir.Write("a.txt", text);
    dir.Write("b.txt", other);
    ProgramOnVirtualClock program;
    Form1->Show();
    bool flip = false;
    for (auto _ : state) {
        Form1->Memo1->Lines().LoadFromFile((flip = !flip) ? "a.txt" : "b.txt");
        Application->ProcessMessages();
    }
    state.counters["chars"] = static_cast<double>(Form1->Memo1->Text().size());
}
BENCHMARK(LoadTextOfFullCapacity)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ToolkitForTests toolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
