// The look inside the course on the whole program in virtual time: while paused or stepped,
// the strip shows the curve lessons' variables as LessonState holds them and the point just
// drawn; while the course runs, nothing.
#include "CourseFixture.h"
#include "Keyboard.h"
#include "RowNames.h"
#include "controls/CourseControls.h"
#include "lessons/LessonState.h"

#include <charconv>
#include <map>
#include <string>

namespace {

// The strip's "name = value" pairs.
std::map<std::string, std::string> ShownValues() {
    // The caption is cut first at ", " and then at " = ". For "Angle = 0.5" the second mark stands
    // at 5, so the name is the first 5 characters and the value begins at 8. An empty caption
    // still gives one empty pair, which fails the check below, so call this only where the strip
    // should show something.
    std::map<std::string, std::string> values;
    const String caption = Form1->VariablesLabel->Caption();
    for (const String& pair : caption.split(", ")) {
        const auto equals = pair.indexOf(" = ");
        EXPECT_GT(equals, 0) << caption.toStdString();
        values[pair.left(equals).toStdString()] = pair.mid(equals + 3).toStdString();
    }
    return values;
}

// The whole text has to be one number: a unit or a decimal comma after the digits leaves end short
// of the text's end and fails. Callers compare the result exactly, so the strip must write enough
// digits to give the same double back.
double ReadBack(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

struct CurveLesson {
    const char* name;
    int lesson;
    TColor color;
};

class LessonVariables : public CourseFixture, public testing::WithParamInterface<CurveLesson> {
  protected:
    // The lessons before this one finished, this one clicked and paused before its first tick.
    void PausedAtTheStart() {
        // For lesson 5 this plays lessons 1 to 4 to their ends.
        for (int lesson = 1; lesson < GetParam().lesson; ++lesson)
            ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
        // Paused before the click, so that no tick can pass between the lesson's start and the
        // pause.
        PressKeys(*Form1, "F9");
        Click();
        ASSERT_TRUE(Form1->CoursePace->Paused());
    }
};

TEST_P(LessonVariables, EqualTheLessonStateAndTheDrawnPointAtEveryStep) {
    PausedAtTheStart();
    const TCanvas& canvas = *Form1->Image1->Picture()->Canvas();
    for (int step = 1; step < 360; ++step) {
        PressKeys(*Form1, "F8");
        // No virtual time passes, so the step comes from F8 and not from the course's own pace.
        Advance(0);
        ASSERT_EQ(LessonState.LessonStep, step);
        SCOPED_TRACE("step " + std::to_string(step));
        auto shown = ShownValues();
        EXPECT_EQ(shown["LessonStep"], std::to_string(step));
        EXPECT_EQ(ReadBack(shown["Angle"]), LessonState.Angle);
        EXPECT_EQ(ReadBack(shown["CurveValue"]), LessonState.CurveValue);
        // Looked up with count, because operator[] would add an empty text for a missing name and
        // stoi would throw on it.
        ASSERT_TRUE(shown.count("x") && shown.count("y"));
        EXPECT_EQ(canvas.Pixel(std::stoi(shown["x"]), std::stoi(shown["y"])), GetParam().color)
            << "the point in the lesson's colour";
        // The lookups above add names that were missing, so this check is the one that catches a
        // sixth, unexpected name.
        EXPECT_EQ(shown.size(), 5u);
    }
    // The loop stopped at step 359; this press makes the 360th and ends the lesson.
    PressKeys(*Form1, "F8");
    Advance(0);
    ASSERT_TRUE(Form1->Button1->Enabled()) << "the lesson has ended";
    if (GetParam().lesson == 6)
        EXPECT_EQ(Form1->VariablesLabel->Caption(), "") << "the course is over: no lesson runs";
    else
        EXPECT_EQ(ShownValues()["LessonStep"], "360");
}

TEST_P(LessonVariables, ShowNothingWhileTheCourseRunsAndTheValuesOnceItIsPaused) {
    PausedAtTheStart();
    PressKeys(*Form1, "F9"); // runs
    for (int ms = 0; ms < 600; ms += 5) {
        Advance(5);
        ASSERT_EQ(Form1->VariablesLabel->Caption(), "") << "at " << ms << " ms";
    }
    const int step = LessonState.LessonStep;
    // Shows that the course really was running while the strip stayed empty.
    ASSERT_GT(step, 50);
    PressKeys(*Form1, "F9");
    EXPECT_EQ(ShownValues()["LessonStep"], std::to_string(step));
    EXPECT_EQ(ReadBack(ShownValues()["Angle"]), LessonState.Angle);
    PressKeys(*Form1, "F9");
    EXPECT_EQ(Form1->VariablesLabel->Caption(), "");
}

const CurveLesson kCurveLessons[] = {{"sine", 5, clRed}, {"cosine", 6, clBlue}};

INSTANTIATE_TEST_SUITE_P(CurveLessons, LessonVariables, testing::ValuesIn(kCurveLessons),
                         NameOfRow());

// Untouched, the course never shows them, from the first lesson to the end.
using UntouchedCourse = CourseFixture;

TEST_F(UntouchedCourse, HidesTheVariablesFromTheFirstLessonToTheEnd) {
    for (int lesson = 1; lesson <= 6; ++lesson) {
        Click();
        // The limit of 20000 ms keeps a lesson that never ends from holding the test forever.
        for (int ms = 0; !Form1->Button1->Enabled() && ms < 20000; ms += 50) {
            Advance(50);
            ASSERT_EQ(Form1->VariablesLabel->Caption(), "") << "lesson " << lesson;
        }
    }
    EXPECT_EQ(LessonVariablesText(), "");
}

} // namespace
