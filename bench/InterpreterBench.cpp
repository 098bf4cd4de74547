// The interpreter against two interpreters of other languages, measured in the same run, in
// turn, round after round: the system's Python 3 and Lua 5.4 (Debian's lua5.4), each running
// the same loop in its own idiom and timing it itself. Processor time throughout, so that
// other work on the machine weighs less.
//   kg_interpreter_bench [rounds]
// - for (int i = 0; i < 10000000; i++) s += i % 7;  (10 000 002 steps: the run's cap is
//   raised to 20 million for it)
// - a plot of 100 000 points with sin, Round and SetPixel (a byte array for the floors);
// - reading and checking a program of 1 000 lines (target: at most 20 ms).
// Prints medians and ranges and our median over each floor's (targets: at most 1 against
// Python, at most 2 against Lua).
#include "Figures.h"
#include "Image.h"
#include "Interpreter.h"
#include "ToolkitForTests.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const char* const kLoop = "for (int i = 0; i < 10000000; i++) s += i % 7;";
const char* const kPythonLoop = "import time\n"
                                "t = time.process_time()\n"
                                "s = 0\n"
                                "for i in range(10000000): s += i % 7\n"
                                "print((time.process_time() - t) * 1000, s)\n";
const char* const kLuaLoop = "local t = os.clock()\n"
                             "local s = 0\n"
                             "for i = 0, 9999999 do s = s + i % 7 end\n"
                             "print((os.clock() - t) * 1000, s)\n";

const char* const kPlot = "TCanvas* canvas = Image1->Canvas();\n"
                          "for (int i = 0; i < 100000; i++) {\n"
                          "    double a = i * M_PI / 50000;\n"
                          "    int y = Round(200 - sin(a) * 150);\n"
                          "    canvas->SetPixel(i % 400, y, clRed);\n"
                          "    s += y;\n"
                          "}\n";
const char* const kPythonPlot = "import math, time\n"
                                "t = time.process_time()\n"
                                "pixels = bytearray(425 * 457)\n"
                                "s = 0\n"
                                "for i in range(100000):\n"
                                "    a = i * math.pi / 50000\n"
                                "    y = round(200 - math.sin(a) * 150)\n"
                                "    pixels[y * 425 + i % 400] = 1\n"
                                "    s += y\n"
                                "print((time.process_time() - t) * 1000, s)\n";
const char* const kLuaPlot = "local t = os.clock()\n"
                             "local pixels = {}\n"
                             "local s = 0\n"
                             "for i = 0, 99999 do\n"
                             "  local a = i * math.pi / 50000\n"
                             "  local y = math.floor(200 - math.sin(a) * 150 + 0.5)\n"
                             "  pixels[y * 425 + i % 400] = 1\n"
                             "  s = s + y\n"
                             "end\n"
                             "print((os.clock() - t) * 1000, s)\n";

struct Timed {
    double ms;
    long long sum;
};

// Runs a script through `command`, which reads it from a file; the script prints its own
// processor time and its result.
Timed RunScript(const std::string& command, const char* script) {
    char path[] = "/tmp/kg-interpreter-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        throw std::runtime_error("cannot make a script file");
    FILE* file = fdopen(fd, "w");
    std::fputs(script, file);
    std::fclose(file);
    FILE* pipe = popen((command + " " + path).c_str(), "r");
    Timed timed{-1, -1};
    if (pipe == nullptr || std::fscanf(pipe, "%lf %lld", &timed.ms, &timed.sum) != 2)
        throw std::runtime_error(command + " gave no figures");
    pclose(pipe);
    std::remove(path);
    return timed;
}

Timed RunOurs(const char* source, TBitmap& picture) {
    const double start = ProcessorMs();
    const CheckedProgram checked = CheckProgram(source, {{{"s", 0}}, 425, 457});
    if (!checked.Ok())
        throw std::runtime_error(checked.diagnostics.back().message);
    Machine run(*checked.program, *picture.Canvas(), RunLimits{.maxSteps = 20'000'000});
    if (run.Run(20'000'000) != RunState::Finished)
        throw std::runtime_error(run.Error());
    const double ms = ProcessorMs() - start;
    return {ms, std::get<int>(*run.Predeclared("s"))};
}

// A program of `lines` lines in the lessons' manner: blocks of declarations, loops,
// conditions and drawing.
std::string LongProgram(int lines) {
    std::ostringstream program;
    program << "TCanvas* canvas = Image1->Canvas();\n";
    int written = 1;
    for (int block = 0; written < lines; ++block) {
        program << "{\n"
                << "    int nx = XAxisLength / XTickStep + " << block << ";\n"
                << "    for (TickIndex = 0; TickIndex <= nx; TickIndex++) {\n"
                << "        int x = OriginX + XTickStep * TickIndex;\n"
                << "        canvas->MoveTo(x, OriginY - 2);\n"
                << "        canvas->LineTo(x, OriginY + 2);\n"
                << "        canvas->TextOut(x, OriginY + 5, IntToStr(x - OriginX));\n"
                << "    }\n"
                << "    double q = double(YTickStep * TickIndex - YAxisRange / 2)\n"
                << "        / (YAxisRange / 2);\n"
                << "    if (q > 0.5 && TickIndex % 2 == 0)\n"
                << "        CurveValue = sin(Angle) * (YAxisRange / 2);\n"
                << "    else\n"
                << "        CurveValue = cos(Angle * 2) + q;\n"
                << "    int y = Round(OriginY - CurveValue);\n"
                << "    canvas->SetPixel(OriginX + " << block << ", y, clRed);\n"
                << "    // the next block\n"
                << "}\n";
        written += 18;
    }
    return program.str();
}

std::vector<PredeclaredVariable> LessonVariables() {
    return {{"OriginX", 40},   {"OriginY", 228},    {"XAxisLength", 360},
            {"XTickStep", 30}, {"YAxisRange", 400}, {"YTickStep", 20},
            {"TickIndex", 0},  {"Angle", 0.0},      {"CurveValue", 0.0}};
}

void PrintAgainst(const char* what, const Figure& ours, const Figure& floor, double target) {
    Print(what, floor);
    std::printf("%-44s %.2f (target: at most %.1f)\n", "  ours over it",
                ours.Median() / floor.Median(), target);
}

void Compare(const char* title, const char* ours, const char* python, const char* lua, int rounds,
             TBitmap& picture) {
    Figure mine, py, lu;
    long long sums[3] = {};
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) { // each in turn first
            const int which = (round + turn) % 3;
            const Timed t = which == 0   ? RunOurs(ours, picture)
                            : which == 1 ? RunScript("python3", python)
                                         : RunScript("lua5.4", lua);
            (which == 0 ? mine : which == 1 ? py : lu).samples.push_back(t.ms);
            sums[which] = t.sum;
        }
    }
    std::printf("%s (results %lld, %lld, %lld)\n", title, sums[0], sums[1], sums[2]);
    if (sums[0] != sums[1] || sums[0] != sums[2])
        std::printf("  THE RESULTS DIFFER\n");
    Print("  ours", mine);
    PrintAgainst("  python3", mine, py, 1.0);
    PrintAgainst("  lua5.4", mine, lu, 2.0);
}

} // namespace

int main(int argc, char* argv[]) {
    ToolkitForTests toolkit(argc, argv);
    const int rounds = argc > 1 ? std::stoi(argv[1]) : 5;
    TBitmap picture(425, 457);
    Compare("Loop of 10 million: s += i % 7", kLoop, kPythonLoop, kLuaLoop, rounds, picture);
    Compare("Plot of 100 000 points with sin", kPlot, kPythonPlot, kLuaPlot, rounds, picture);

    const std::string source = LongProgram(1000);
    const ProgramSetting setting{LessonVariables(), 425, 457};
    Figure check;
    for (int round = 0; round < 20 * rounds; ++round) {
        const double start = ProcessorMs();
        const CheckedProgram checked = CheckProgram(source, setting);
        check.samples.push_back(ProcessorMs() - start);
        if (!checked.Ok())
            throw std::runtime_error(checked.diagnostics.back().message);
    }
    std::printf("Reading and checking %d lines (target: at most 20 ms)\n",
                static_cast<int>(std::count(source.begin(), source.end(), '\n')));
    Print("  ours", check);
    return 0;
}
