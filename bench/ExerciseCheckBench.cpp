// A check of an exercise: the learner's picture of the course's size (425 × 457) compared with
// the target's pixel for pixel and the differences marked on a copy (target: under 5 ms).
//   kg_exercise_check_bench [rounds]
// Two learners: the sine joined by lines in the wrong colour and without its last point (a
// few hundred differences, as a wrong answer has), and a picture black all over (every pixel
// differs but the frame's and the sine's black ones: the most marking there can be).
// The floor: the same two pictures' pixels read once into arrays, then compared and marked
// as plain arrays, none of our code in the loop.
#include "Figures.h"
#include "ToolkitForTests.h"
#include "exercises/PictureComparison.h"
#include "exercises/ProgramRun.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const ProgramSetting kSetting{{{"OriginX", 40}, {"OriginY", 228}}, 425, 457};

std::string Sine(const char* colour, bool lastPoint) {
    return std::string("TCanvas* canvas = Image1->Canvas();\n"
                       "canvas->Pen.Color = ") +
           colour +
           ";\n"
           "int x = 0;\nint y = 0;\n"
           "for (int step = 1; step < 360; step++) {\n"
           "    x = OriginX + step;\n"
           "    y = Round(OriginY - Sin(step * M_PI / 180) * 200);\n"
           "    if (step == 1) canvas->MoveTo(x, y); else canvas->LineTo(x, y);\n"
           "}\n" +
           (lastPoint ? std::string("canvas->SetPixel(x, y, clRed);\n") : std::string());
}

std::unique_ptr<TBitmap> Drawn(const std::string& program) {
    const auto start = CleanSurface(kSetting);
    ProgramOutcome outcome = RunOnPicture(program, kSetting, *start);
    if (!outcome.Finished())
        throw std::runtime_error(outcome.failure.toStdString());
    return std::move(outcome.picture);
}

std::vector<TColor> Pixels(const TBitmap& picture) {
    std::vector<TColor> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            pixels.push_back(picture.Canvas()->Pixel(x, y));
    return pixels;
}

// Compares and marks plain arrays: how many differ.
long FloorCheck(const std::vector<TColor>& learner, const std::vector<TColor>& target,
                std::vector<TColor>& marked) {
    marked = learner;
    long differing = 0;
    for (std::size_t i = 0; i < target.size(); ++i)
        if (learner[i] != target[i]) {
            marked[i] = kDifferenceMark;
            ++differing;
        }
    return differing;
}

void Measure(const char* what, const TBitmap& learner, const TBitmap& target, int rounds) {
    Figure ours;
    Figure floor;
    TBitmap marked(1, 1);
    const std::vector<TColor> learnerPixels = Pixels(learner);
    const std::vector<TColor> targetPixels = Pixels(target);
    std::vector<TColor> floorMarked;
    std::int64_t differing = 0;
    long floorDiffering = 0;
    for (int round = 0; round < rounds; ++round) {
        ours.samples.push_back(
            PerCallMs(5, [&] { differing = ComparePictures(learner, target, marked).differing; }));
        floor.samples.push_back(PerCallMs(
            5, [&] { floorDiffering = FloorCheck(learnerPixels, targetPixels, floorMarked); }));
    }
    if (differing != floorDiffering)
        throw std::runtime_error("the floor counts other differences");
    std::printf("%s: %lld pixels differ\n", what, static_cast<long long>(differing));
    Print("  compared and marked", ours);
    Print("  floor: plain arrays", floor);
    std::printf("  target 5 ms: %s, %.1fx the floor\n", ours.Median() < 5 ? "met" : "MISSED",
                ours.Median() / floor.Median());
}

} // namespace

int main(int argc, char* argv[]) {
    ToolkitForTests toolkit(argc, argv);
    try {
        const int rounds = argc > 1 ? std::stoi(argv[1]) : 9;
        const auto target = Drawn(Sine("clRed", true));
        Measure("a wrong answer", *Drawn(Sine("clBlue", false)), *target, rounds);
        TBitmap black(425, 457);
        black.Canvas()->Brush.Color = 0;
        black.Canvas()->Pen.Color = 0;
        black.Canvas()->Rectangle(0, 0, 425, 457);
        Measure("a picture black all over", black, *target, rounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kg_exercise_check_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
