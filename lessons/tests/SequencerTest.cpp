/*
 * Drives the course by button clicks on a virtual clock and checks which lesson timer runs and
 * when it first ticks. The helpers read the outcome from the global LessonState and from Form1's
 * ten lesson timers. Time passes as a test advances it, directly or through a helper.
 */
#include "CourseFixture.h"
#include "lessons/LessonState.h"

namespace {

const String kContinue = "Pokračování výuky - kreslení grafů";

class Sequencer : public CourseFixture {
  protected:
    // Milliseconds from now to the lesson's first tick (LessonStep moves), or -1.
    int TimeToFirstTick(int limitMs) {
        // Steps one millisecond at a time, so the result is exact to the millisecond. A tick that
        // leaves LessonStep unchanged goes unseen.
        const int start = NowMs(), step = LessonState.LessonStep;
        while (LessonState.LessonStep == step && NowMs() - start < limitMs)
            Advance(1);
        return LessonState.LessonStep == step ? -1 : NowMs() - start;
    }
    int EnabledLessonTimer() const {
        // Gives 0 when no timer is enabled and -1 for two or more: with timers 1 and 2 on, found
        // goes from 0 to 1, then to -1, where it stays.
        int found = 0;
        for (int i = 0; i < 10; ++i)
            if (Form1->LessonTimers()[static_cast<std::size_t>(i)]->Enabled())
                found = found == 0 ? i + 1 : -1;
        return found;
    }
};

struct ClickRow {
    int lesson;
    int stepAfterClick;
    unsigned intervalBeforeClick; // what the previous lesson left in all ten timers
    int firstTickMs;              // -1: the lesson has no ticks
};

// Each click of the course, taken when the previous lesson has finished.
const ClickRow kCourse[] = {
    {1, -1, 100, 100}, {2, 0, 5000, 100}, {3, 0, 5000, 100}, {4, 0, 5000, 100},
    {5, 0, 200, 100},  {6, 0, 5, 100},    {7, 0, 5, -1},
};

TEST_F(Sequencer, EveryClickArmsTheNextLessonWithItsFirstTickOneHundredMillisecondsLater) {
    for (const ClickRow& row : kCourse) {
        SCOPED_TRACE(testing::Message() << "click into lesson " << row.lesson);
        ASSERT_TRUE(Form1->Button1->Enabled());
        EXPECT_EQ(Form1->Timer1->Interval(), row.intervalBeforeClick);
        Click();
        EXPECT_EQ(LessonState.LessonNumber, row.lesson);
        EXPECT_EQ(LessonState.LessonStep, row.stepAfterClick);
        EXPECT_EQ(Form1->Button1->Caption(), kContinue);
        EXPECT_FALSE(Form1->Button1->Enabled());
        EXPECT_EQ(EnabledLessonTimer(), row.lesson) << "only the new lesson's timer runs";
        for (TTimer* timer : Form1->LessonTimers())
            EXPECT_EQ(timer->Interval(), 100u);
        EXPECT_EQ(TimeToFirstTick(10000), row.firstTickMs);
        // The next click needs an enabled button, so the lesson runs to its end here. Lesson 7 has
        // no ticks to wait for, and the clock limit ends the loop if a lesson never finishes.
        while (!Form1->Button1->Enabled() && row.firstTickMs >= 0 && NowMs() < 1000000)
            Advance(10);
    }
    EXPECT_FALSE(Form1->Button1->Enabled()) << "the seventh click ends the course";
    EXPECT_TRUE(Form1->Timer11->Armed()) << "the marquee keeps running";
    EXPECT_TRUE(reports_.empty());
}

TEST_F(Sequencer, AClickSilencesTheLessonStillTicking) {
    ClickAndFinish(); // lesson 1 goes on ticking every 5 s after it has finished
    Advance(4000);
    Click();
    EXPECT_FALSE(Form1->Timer1->Enabled());
    const String lesson2 = ShownTextOf("t1_1.txt");
    Advance(100);
    EXPECT_EQ(MemoText(), lesson2);
    // Twenty seconds span several of lesson 1's 5 s intervals, so a timer left running would show.
    Advance(20000); // a lesson 1 tick would put its built-in text back
    EXPECT_EQ(MemoText(), ShownTextOf("t1_3.txt"));
}

TEST_F(Sequencer, ADisabledButtonTakesNoClicks) {
    Click();
    Click();
    EXPECT_EQ(LessonState.LessonNumber, 1);
}

TEST_F(Sequencer, LessonNumberStopsAtTen) {
    LessonState.LessonNumber = 9;
    for (int i = 0; i < 3; ++i) {
        // The click before has disabled the button. The first click goes from 9 to 10, the other
        // two stay at 10.
        Form1->Button1->SetEnabled(true);
        Click();
        EXPECT_EQ(LessonState.LessonNumber, 10);
        EXPECT_EQ(LessonState.LessonStep, 0);
        EXPECT_EQ(EnabledLessonTimer(), 10);
    }
}

TEST_F(Sequencer, ARefusedTimerIsReportedAndLeavesTheLessonUnstarted) {
    Application->Timers().SetCapacity(1); // the marquee's timer holds the only one
    Click();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].text, String("Not enough timers available."));
    EXPECT_EQ(LessonState.LessonNumber, 1);
    EXPECT_EQ(Form1->Button1->Caption(), kContinue);
    EXPECT_FALSE(Form1->Button1->Enabled());
    EXPECT_TRUE(Form1->Timer1->Enabled());
    // A refusal shows only here: Enabled stays true although the timer is not armed.
    EXPECT_FALSE(Form1->Timer1->Armed());
    Advance(1000);
    EXPECT_EQ(LessonState.LessonStep, -1) << "the lesson never ticks";
}

} // namespace
