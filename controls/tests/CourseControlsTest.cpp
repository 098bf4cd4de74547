/*
 * Drives the control strip as a learner does, by keys and clicks on the program's window, and
 * checks captions, focus, pixels and the lesson's counters. A typical test reaches a moment with
 * FinishLessons and Click, notes a counter, acts, moves time on with Advance and compares. The
 * fixtures derived from Controls run one test body over a table of rows: the ways to a command,
 * the speeds, the states of the strip and its controls. The tests work on the globals Form1,
 * LessonState and CreditPos, so the order of steps within a test matters.
 */
#include "controls/CourseControls.h"

#include "Announcements.h"
#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "Keyboard.h"
#include "RowNames.h"
#include "controls/CourseHistory.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The control strip on the whole program in virtual time.
class Controls : public CourseFixture {
  public:
    using CourseFixture::Advance;
    using CourseFixture::Click;
    // Presses the button and waits for each lesson's end in turn; a count of 0 does nothing. A
    // failed ASSERT leaves only this function, and the calling test goes on.
    void FinishLessons(int count) {
        for (int lesson = 1; lesson <= count; ++lesson)
            ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
    }

  protected:
    // Lessons 1 to 4 finished, lesson 5 clicked and run for `ms`.
    void IntoTheSine(int ms) {
        FinishLessons(4);
        Click();
        Advance(ms);
    }
    // Counts the pixels of exactly this colour. A picture must be there already, since Picture()
    // is null at the course's start.
    static int Pixels(TColor color) {
        const TBitmap& picture = *Form1->Image1->Picture();
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                count += picture.Canvas()->Pixel(x, y) == color;
        return count;
    }
    static void Press(const char* keys) { PressKeys(*Form1, keys); }
};

// The ways to each command: its key and its control.
struct Way {
    const char* name;
    std::function<void()> pause;
    std::function<void()> step;
};

// The lambdas read Form1 when a test calls them, not when this table is built, which is before the
// tests run.
const std::vector<Way> kWays = {
    {"keys", [] { PressKeys(*Form1, "F9"); }, [] { PressKeys(*Form1, "F8"); }},
    {"strip", [] { Form1->PauseButton->Click(); }, [] { Form1->StepButton->Click(); }},
};

// Runs each test below once by keys and once by the strip's buttons, so that both ways are held to
// the same behaviour.
class ControlsByWay : public Controls, public testing::WithParamInterface<Way> {};

TEST_P(ControlsByWay, PauseHoldsTheCourseKeepsTheTimeLeftAndLetsTheCreditLineGoOn) {
    IntoTheSine(1000); // the sine's tick at 1000 ms has run; the next is due at 1010 ms
    const int step = LessonState.LessonStep;
    const int red = Pixels(clRed);
    const String text = MemoText();
    const int credit = CreditPos;
    GetParam().pause();
    EXPECT_TRUE(Form1->PauseButton->Down());
    EXPECT_EQ(Form1->PauseButton->Caption(), String("Pokračovat"));
    // The credit line moves ten times a second and comes round after 20 places. In 10100 ms it
    // makes 101 moves, five rounds and one more, so its place differs; after 10000 ms it would
    // stand where it began and the check below would fail.
    Advance(10100);
    EXPECT_EQ(LessonState.LessonStep, step);
    EXPECT_EQ(Pixels(clRed), red);
    EXPECT_EQ(MemoText(), text);
    EXPECT_NE(CreditPos, credit) << "the credit line is no lesson: it goes on";

    // The same command lifts the pause. The 9 ms and then 1 ms that follow show that the tick
    // comes neither early nor late.
    GetParam().pause();
    EXPECT_FALSE(Form1->PauseButton->Down());
    EXPECT_EQ(Form1->PauseButton->Caption(), String("Pozastavit"));
    Advance(9);
    EXPECT_EQ(LessonState.LessonStep, step) << "10 ms were left to the tick";
    Advance(1);
    EXPECT_EQ(LessonState.LessonStep, step + 1);
}

TEST_P(ControlsByWay, AStepWhilePausedRunsExactlyTheNextTick) {
    IntoTheSine(1000);
    GetParam().pause();
    const int step = LessonState.LessonStep;
    for (int k = 1; k <= 3; ++k) {
        GetParam().step();
        // No time passes here, so the new tick can come only from the step and not from the
        // lesson's timer.
        Advance(0);
        EXPECT_EQ(LessonState.LessonStep, step + k);
        EXPECT_EQ(Pixels(clRed), step + k) << "one point more for each step";
        Advance(5000);
        EXPECT_EQ(LessonState.LessonStep, step + k) << "and nothing between the steps";
    }
}

TEST_P(ControlsByWay, AStepWhileRunningPauses) {
    IntoTheSine(1000);
    GetParam().step();
    EXPECT_TRUE(Form1->CoursePace->Paused());
    // Noted after the step, so the check is that the course stands still from then on; whether the
    // step itself ran a tick is left open.
    const int step = LessonState.LessonStep;
    Advance(1000);
    EXPECT_EQ(LessonState.LessonStep, step);
}

INSTANTIATE_TEST_SUITE_P(Ways, ControlsByWay, testing::ValuesIn(kWays), NameOfRow());

struct SpeedRow {
    const char* name;
    int index;
    int lessonSixMs; // from the click to the button: 100 ms, then 359 ticks of 10 ms, scaled
};

// Normal speed takes 100 + 359 × 10 = 3690 ms. A quarter of the speed gives 3690 × 4 = 14760, and
// fourfold gives 922.5, which counts as 923 in whole milliseconds.
const std::vector<SpeedRow> kSpeedRows = {
    {"quarter", 0, 14760}, {"half", 1, 7380},    {"normal", 2, 3690},
    {"double", 3, 1845},   {"fourfold", 4, 923},
};

class CourseSpeed : public Controls, public testing::WithParamInterface<SpeedRow> {};

TEST_P(CourseSpeed, ScalesTheLessonTimersAndNotTheCreditLine) {
    // The first five lessons run before the speed is chosen, so only the sixth is timed at it.
    FinishLessons(5);
    Form1->SpeedBox->SetItemIndex(GetParam().index);
    ApplyChosenSpeed();
    EXPECT_EQ(ClickAndFinish(30000), GetParam().lessonSixMs);
    const int before = CreditPos;
    Advance(1000);
    // Adding 20 keeps the difference from going negative when the line comes round: from place 15
    // to place 5 it is (5 - 15 + 20) % 20 = 10.
    EXPECT_EQ((CreditPos - before + 20) % 20, 10) << "ten credit ticks a second, as ever";
}

INSTANTIATE_TEST_SUITE_P(Speeds, CourseSpeed, testing::ValuesIn(kSpeedRows), NameOfRow());

TEST_F(Controls, AltUpAndAltDownMoveTheSpeedOneStepAndStopAtTheEnds) {
    EXPECT_EQ(Form1->SpeedBox->Text(), String("1×"));
    // The third Alt+Up and the last Alt+Down come at the ends of the list and must change nothing.
    const std::vector<std::pair<const char*, const char*>> presses = {
        {"Alt+Up", "2×"},   {"Alt+Up", "4×"},   {"Alt+Up", "4×"},   {"Alt+Down", "2×"},
        {"Alt+Down", "1×"}, {"Alt+Down", "½×"}, {"Alt+Down", "¼×"}, {"Alt+Down", "¼×"},
    };
    for (const auto& [keys, shown] : presses) {
        Press(keys);
        EXPECT_EQ(Form1->SpeedBox->Text(), String(shown)) << keys;
    }
    // Timing a lesson shows that the keys changed the pace and not just the box's text. The answer
    // is -1 because the lesson has not ended within the 20000 ms allowed.
    EXPECT_EQ(ClickAndFinish(20000), -1) << "lesson 1, 5.1 s at 1x, takes 20.4 s at 1/4x";
}

// The focused speed box keeps the keys that open a list box's list, as every list box does;
// the window's Alt+Up still speeds the course up.
TEST_F(Controls, TheFocusedSpeedBoxOpensItsListOnAltDownAndF4) {
    ASSERT_TRUE(ShowActive(*Form1));
    for (const char* keys : {"Alt+Down", "F4"}) {
        GiveFocus(*Form1->SpeedBox);
        Press(keys);
        EXPECT_TRUE(Form1->SpeedBox->DroppedDown()) << keys;
        EXPECT_EQ(Form1->SpeedBox->Text(), String("1×")) << keys;
        // Closed again before the next key: a list still open would let F4 pass without having
        // opened anything.
        Form1->SpeedBox->CloseUp();
    }
    GiveFocus(*Form1->SpeedBox);
    Press("Alt+Up");
    EXPECT_EQ(Form1->SpeedBox->Text(), String("2×"));
    EXPECT_FALSE(Form1->SpeedBox->DroppedDown());
}

TEST_F(Controls, TheStripShowsWhichLessonRuns) {
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Výuka nezačala (6 lekcí)"));
    for (int lesson = 1; lesson <= 6; ++lesson) {
        Click();
        EXPECT_EQ(Form1->LessonLabel->Caption(), String("Lekce %1 z 6").arg(lesson));
        // Goes on a millisecond at a time until the button is back, since a press is taken only
        // while it is enabled.
        while (!Form1->Button1->Enabled())
            Advance(1);
    }
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Výuka dokončena (6 lekcí)"));
    Click(); // the clicks after the sixth lesson start nothing to be seen
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Výuka dokončena (6 lekcí)"));
}

// What the strip shows and lets act, at each kind of moment: before the first lesson what
// acts on a running lesson can do nothing and is disabled; paused, the strip says so; over,
// there is no lesson to finish, and it offers to start again.
struct StateRow {
    const char* name;
    std::function<void(Controls&)> reach;
    const char* caption;
    // The first five say whether the control is enabled, the last whether the restart button is
    // visible. Forward is hidden whenever that one shows.
    bool pause, step, back, forward, timeline, restart;
};

// The rows reach their moment through a Controls&, which is why FinishLessons, Click and Advance
// are public there. The last row shows that the end of the course outranks the pause in the
// caption.
const std::vector<StateRow> kStates = {
    {"before_the_first_lesson", [](Controls&) {}, "Výuka nezačala (6 lekcí)", false, false, false,
     false, false, false},
    {"in_lesson_3",
     [](Controls& c) {
         c.FinishLessons(2);
         c.Click();
     },
     "Lekce 3 z 6", true, true, true, true, true, false},
    {"paused_in_lesson_3",
     [](Controls& c) {
         c.FinishLessons(2);
         c.Click();
         Form1->PauseButton->Click();
     },
     "Lekce 3 z 6 – Pozastaveno", true, true, true, true, true, false},
    {"lesson_6_over", [](Controls& c) { c.FinishLessons(6); }, "Výuka dokončena (6 lekcí)", true,
     true, true, false, true, true},
    {"paused_as_lesson_6_ends",
     [](Controls& c) {
         c.FinishLessons(5);
         c.Click();
         Form1->PauseButton->Click();
         // Paused, the lesson does not end by waiting, so it is stepped tick by tick until the
         // button is back.
         while (!Form1->Button1->Enabled()) {
             Form1->StepButton->Click();
             c.Advance(0);
         }
     },
     "Výuka dokončena (6 lekcí)", true, true, true, false, true, true},
};

class StripStates : public Controls, public testing::WithParamInterface<StateRow> {};

TEST_P(StripStates, ShowWhatTheCourseDoesAndWhatCanAct) {
    const StateRow& row = GetParam();
    row.reach(*this);
    Advance(0);
    EXPECT_EQ(Form1->LessonLabel->Caption(), String(row.caption));
    // A screen reader must be told the same words as the label shows, the pause included.
    EXPECT_EQ(AccessibleNameRead(*Form1->LessonLabel), String(row.caption));
    EXPECT_EQ(Form1->PauseButton->Enabled(), row.pause);
    EXPECT_EQ(Form1->StepButton->Enabled(), row.step);
    EXPECT_EQ(Form1->BackButton->Enabled(), row.back);
    EXPECT_EQ(Form1->ForwardButton->Enabled(), row.forward);
    EXPECT_EQ(Form1->ForwardButton->Visible(), !row.restart);
    EXPECT_EQ(Form1->TimelineBar->Enabled(), row.timeline);
    EXPECT_EQ(Form1->RestartButton->Visible(), row.restart);
}

INSTANTIATE_TEST_SUITE_P(Moments, StripStates, testing::ValuesIn(kStates), NameOfRow());

// F9 and F8 before the first lesson pause nothing: the lesson button then starts lesson 1.
TEST_F(Controls, ThePauseKeysBeforeTheFirstLessonLeaveTheCourseToBegin) {
    Press("F9");
    Press("F8");
    EXPECT_FALSE(Form1->CoursePace->Paused());
    // Had either key paused the course, the lesson would not end and the answer would be -1.
    EXPECT_GT(ClickAndFinish(), 0) << "lesson 1 runs to its end";
}

// "Znovu od začátku" once the course is over: the course as the program starts, its
// timeline empty, the pause lifted, the speed kept, and the lesson button focused.
TEST_F(Controls, StartingAgainGivesTheCourseAsTheProgramStartsIt) {
    // Taken before anything is pressed, as the text that the restart has to bring back.
    const String intro = MemoText();
    Form1->SpeedBox->SetItemIndex(4);
    ApplyChosenSpeed();
    FinishLessons(5);
    Click();
    Form1->PauseButton->Click();
    // Steps lesson 6 to its end under the pause, so that the restart has a pause to lift.
    while (!Form1->Button1->Enabled()) {
        Form1->StepButton->Click();
        Advance(0);
    }
    ASSERT_TRUE(Form1->CoursePace->Paused());
    ASSERT_TRUE(ShowActive(*Form1));
    Form1->RestartButton->Click();
    EXPECT_EQ(LessonState.LessonNumber, 0);
    EXPECT_EQ(Form1->Image1->Picture(), nullptr);
    EXPECT_EQ(MemoText(), intro);
    EXPECT_EQ(Form1->Button1->Caption(), String("Spuštění výuky - kreslení grafů"));
    EXPECT_TRUE(Form1->TimelineBar->Marks().empty());
    EXPECT_EQ(Form1->TimelineBar->Max(), 0);
    EXPECT_FALSE(Form1->CoursePace->Paused());
    EXPECT_EQ(Form1->SpeedBox->Text(), String("4×"));
    EXPECT_FALSE(Form1->RestartButton->Visible());
    EXPECT_TRUE(HasFocus(*Form1->Button1));
    // The key goes to whatever has the focus, so lesson 1 starting proves both the focus and a
    // course ready to begin.
    Press("Return");
    EXPECT_EQ(LessonState.LessonNumber, 1);
}

TEST_F(Controls, TheButtonPressedWhilePausedStartsTheNextLessonPausedAtItsFirstTick) {
    FinishLessons(4);
    Form1->PauseButton->Click();
    Click();
    EXPECT_EQ(LessonState.LessonNumber, 5);
    // Far longer than the wait for a first tick, so a step count still at 0 means that the new
    // lesson took over the pause.
    Advance(5000);
    EXPECT_EQ(LessonState.LessonStep, 0);
    Form1->StepButton->Click();
    Advance(0);
    EXPECT_EQ(LessonState.LessonStep, 1);
    EXPECT_EQ(MemoText(), ShownTextOf(LessonFile::Sine));
}

TEST_F(Controls, TheButtonTakesTheFocusBackOnceItIsEnabledAgain) {
    GiveFocus(*Form1->Button1);
    // Pressed by key and not through Click, so that the button has the focus at the moment it is
    // disabled.
    Press("Space");
    EXPECT_FALSE(HasFocus(*Form1->Button1)) << "disabled, it hands the focus on";
    while (!Form1->Button1->Enabled())
        Advance(1);
    EXPECT_TRUE(HasFocus(*Form1->Button1));
    Press("Return");
    EXPECT_EQ(LessonState.LessonNumber, 2) << "Enter continues the course";
}

// The button disabled, the focus lands on no other control: the keys that pressed it press
// nothing while the lesson runs, nor after the course's end.
TEST_F(Controls, SpaceAndEnterPressNothingWhileTheButtonIsDisabled) {
    const struct {
        const char* when;
        int lessonsFirst;
    } moments[] = {{"during lesson 1", 0}, {"during lesson 4", 3}, {"after the course", 6}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.when);
        // The three moments share one program, so each round first returns to the start. The wait
        // of 2001 ms ends this Back's 2 s, and the eight that follow count afresh. From lesson 4
        // five are enough: its own press, lessons 3, 2 and 1, then the start.
        Form1->BackButton->Click();
        Advance(2001);
        for (int i = 0; i < 8; ++i)
            Form1->BackButton->Click(); // the very start
        ASSERT_EQ(LessonState.LessonNumber, 0);
        FinishLessons(moment.lessonsFirst);
        GiveFocus(*Form1->Button1);
        // This press is meant to count: it starts the lesson, or after the sixth just disables the
        // button. The keys in the loop below must do nothing.
        Press("Space");
        ASSERT_FALSE(Form1->Button1->Enabled());
        for (const char* keys : {"Space", "Return", "Enter", "Space"}) {
            Press(keys);
            EXPECT_FALSE(Form1->CoursePace->Paused()) << keys;
            EXPECT_FALSE(Form1->PauseButton->Down()) << keys;
        }
        // One press beyond the finished lessons gives 1, 4 and 7. The press after the sixth lesson
        // still raises the number, though it starts no lesson; a key that got through would raise
        // it further.
        EXPECT_EQ(LessonState.LessonNumber, std::min(moment.lessonsFirst + 1, 7));
    }
}

TEST_F(Controls, TheFocusStaysWhereTheLearnerMovedItMeanwhile) {
    GiveFocus(*Form1->Button1);
    Press("Space");
    // Moved while the button is disabled: the focus returns to the button only if the learner has
    // not put it elsewhere.
    GiveFocus(*Form1->Memo1);
    while (!Form1->Button1->Enabled())
        Advance(1);
    EXPECT_TRUE(HasFocus(*Form1->Memo1));
}

struct StripControl {
    const char* name;
    // A function and not a pointer, because the table is built before the tests run and the
    // control has to be looked up during one.
    std::function<const TControl*()> control;
    const char* accessibleName;
    // Text that the tip must contain: the key where the row gives one, and words of the tip for
    // restart, which is listed without a key.
    const char* hintNames;
};

const std::vector<StripControl> kStrip = {
    {"pause", [] { return Form1->PauseButton; }, "Pauza", "(F9)"},
    {"step", [] { return Form1->StepButton; }, "Krok lekce", "(F8)"},
    {"back", [] { return Form1->BackButton; }, "Zpět na začátek lekce", "(Alt+šipka vlevo)"},
    {"forward", [] { return Form1->ForwardButton; }, "Dokončit lekci", "(Alt+šipka vpravo)"},
    {"restart", [] { return Form1->RestartButton; }, "Znovu od začátku", "znovu od první lekce"},
    {"speed", [] { return Form1->SpeedBox; }, "Rychlost výuky", "Alt+šipka nahoru"},
    {"timeline", [] { return Form1->TimelineBar; }, "Průběh výuky", "Page Up"},
    {"try_it", [] { return Form1->TryItButton; }, "Vyzkoušet vlastní kód", "(Ctrl+E)"},
};

class StripControls : public Controls, public testing::WithParamInterface<StripControl> {};

TEST_P(StripControls, HaveANameForScreenReadersATipWithTheirKeysAndComeAfterTheButton) {
    const TControl* control = GetParam().control();
    EXPECT_EQ(control->AccessibleName(), String(GetParam().accessibleName));
    EXPECT_TRUE(control->Hint().contains(GetParam().hintNames)) << control->Hint().toStdString();
    // Tab then reaches the lesson button before this control, and the course's main command stays
    // first for keyboard users.
    EXPECT_GT(control->TabOrder(), Form1->Button1->TabOrder());
    EXPECT_TRUE(control->TabStop());
    // The control's top edge may touch the bottom edge of the drawing but not lie above it.
    EXPECT_GE(control->Top(), Form1->Image1->Top() + Form1->Image1->Height())
        << "below the surface, clear of the three widgets";
}

INSTANTIATE_TEST_SUITE_P(Strip, StripControls, testing::ValuesIn(kStrip), NameOfRow());

} // namespace
