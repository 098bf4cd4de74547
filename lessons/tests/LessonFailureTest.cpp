#include "CourseFixture.h"
#include "RowNames.h"
#include "SystemTexts.h"
#include "lessons/LessonState.h"

#include <cerrno>
#include <cstring>

namespace {

struct Pixel {
    int x, y;
    TColor color;
};

// One lesson file missing for the whole run, and what the course then does.
struct MissingFileCase {
    const char* file;
    int stuckInLesson;         // 0: the course reaches its end
    std::size_t reports;       // over the run
    std::vector<Pixel> pixels; // at the end of the run
};

const MissingFileCase kCases[] = {
    // Lesson 2 stands still: one report at each of its ticks (0.1, 5.1, 10.1, 15.1 s).
    {"t1_1.txt", 2, 4, {{100, 228, clWhite}, {40, 100, clWhite}}},
    // No x axis; the rest of lesson 2 and the course go on.
    {"t1_2.txt", 0, 1, {{200, 228, clWhite}, {40, 100, clBlack}}},
    // No y axis, the timers are not stopped and the button stays disabled.
    {"t1_3.txt", 2, 1, {{100, 228, clBlack}, {40, 100, clWhite}}},
    // No x marks; the labels follow 0.1 s later.
    {"t3_4.txt", 0, 1, {{70, 226, clWhite}, {100, 229, clWhite}, {40, 100, clBlack}}},
    // No x labels, and the lesson cannot be left.
    {"t3_5.txt", 3, 1, {{70, 226, clBlack}, {205, 240, clWhite}}},
    // No y marks; the labels follow 0.2 s later.
    {"t4_4.txt", 0, 1, {{38, 28, clWhite}, {41, 428, clWhite}}},
    // No y labels, and the lesson cannot be left.
    {"t4_5.txt", 4, 1, {{38, 28, clBlack}, {20, 425, clWhite}}},
    // The first point of the sine is not plotted; the rest are.
    {"t1_5.txt", 0, 1, {{41, 225, clWhite}, {42, 221, clRed}, {399, 231, clRed}}},
    // The first point of the cosine is not plotted (its pixel keeps the y mark of row 28).
    {"t1_6.txt", 0, 1, {{41, 28, clBlack}, {42, 28, clBlue}, {399, 28, clBlue}}},
};

class MissingLessonFile : public CourseFixture,
                          public testing::WithParamInterface<MissingFileCase> {
  protected:
    // Clicks through the course, giving each lesson 20 s; returns the lesson that never
    // enabled the button again, or 0.
    int RunCourse() {
        for (int lesson = 1; lesson <= 6; ++lesson)
            if (ClickAndFinish(20000) < 0)
                return lesson;
        return 0;
    }
};

TEST_P(MissingLessonFile, SkipsTheStepsAfterTheFailedLoadAndReportsEachFailure) {
    const String name = GetParam().file;
    RemoveLessonFile(GetParam().file);
    EXPECT_EQ(RunCourse(), GetParam().stuckInLesson);
    ASSERT_EQ(reports_.size(), GetParam().reports);
    const String expectedText = String("Cannot open file \"%1\". %2.")
                                    .arg(SystemPath(WorkDir() + "/" + name), MissingFileReason());
    for (const auto& report : reports_) {
        EXPECT_EQ(report.text, expectedText);
        EXPECT_EQ(report.title, String("kresleni-grafu"));
    }
    const TCanvas* canvas = Form1->Image1->Canvas();
    for (const Pixel& p : GetParam().pixels)
        EXPECT_EQ(canvas->Pixel(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Files, MissingLessonFile, testing::ValuesIn(kCases),
                         [](const auto& row) { return RowName(row.param.file); });

class LessonTwoWaitingForItsFile : public CourseFixture {};

TEST_F(LessonTwoWaitingForItsFile, GoesOnFromWhereItStoodOnceTheFileComesBack) {
    const std::string t11 = Utf8FileOf(ShownTextOf("t1_1.txt"));
    ASSERT_GE(ClickAndFinish(), 0);
    RemoveLessonFile("t1_1.txt");
    Click();
    Advance(10100);
    EXPECT_EQ(LessonState.LessonStep, 0);
    EXPECT_EQ(reports_.size(), 3u);
    WriteLessonFile("t1_1.txt", t11);
    Advance(15000); // three more ticks: steps 1, 2 and 3, the x axis
    EXPECT_EQ(LessonState.LessonStep, 3);
    EXPECT_EQ(Form1->Image1->Canvas()->Pixel(100, 228), clBlack);
    EXPECT_EQ(reports_.size(), 3u);
}

TEST_F(LessonTwoWaitingForItsFile, LeavesTheLessonOneTextShowing) {
    ASSERT_GE(ClickAndFinish(), 0);
    const String lesson1 = MemoText();
    RemoveLessonFile("t1_1.txt");
    Click();
    Advance(100);
    EXPECT_EQ(MemoText(), lesson1);
}

} // namespace
