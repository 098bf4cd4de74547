#include "controls/CourseHistory.h"

#include "CourseFixture.h"
#include "Dialogs.h"
#include "Keyboard.h"
#include "Pointer.h"
#include "RowNames.h"
#include "controls/CourseControls.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything of the course that a learner or a screen reader can tell: the surface pixel by
// pixel, the narration, the button, the lesson state, the lesson timers, the description.
struct Moment {
    std::vector<TColor> pixels; // empty: no picture
    String narration;
    bool buttonEnabled = false;
    String buttonCaption;
    TLessonState state;
    std::array<std::string, 10> timers;
    String description;
    String lessonShown;
};

Moment Capture() {
    Moment m;
    if (const TBitmap* picture = Form1->Image1->Picture())
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                m.pixels.push_back(picture->Canvas()->Pixel(x, y));
    m.narration = Form1->Memo1->Text();
    m.buttonEnabled = Form1->Button1->Enabled();
    m.buttonCaption = Form1->Button1->Caption();
    m.state = LessonState;
    for (std::size_t i = 0; i < 10; ++i) {
        const TTimer* timer = Form1->LessonTimers()[i];
        m.timers[i] = std::to_string(timer->Enabled()) + "/" + std::to_string(timer->Interval()) +
                      "/" + std::to_string(timer->Armed());
    }
    m.description = Form1->Image1->AccessibleDescription();
    m.lessonShown = Form1->LessonLabel->Caption();
    return m;
}

// What differs between two moments, one item a line; empty when they are the same.
std::string Differences(const Moment& actual, const Moment& expected) {
    std::ostringstream out;
    if (actual.pixels != expected.pixels) {
        std::size_t differing = 0;
        for (std::size_t i = 0; i < std::min(actual.pixels.size(), expected.pixels.size()); ++i)
            differing += actual.pixels[i] != expected.pixels[i];
        out << "surface: " << actual.pixels.size() << " vs " << expected.pixels.size()
            << " pixels, " << differing << " differ\n";
    }
    if (actual.narration != expected.narration)
        out << "narration: " << actual.narration.left(60).toStdString() << "… vs "
            << expected.narration.left(60).toStdString() << "…\n";
    if (actual.buttonEnabled != expected.buttonEnabled ||
        actual.buttonCaption != expected.buttonCaption)
        out << "button\n";
    const TLessonState& a = actual.state;
    const TLessonState& e = expected.state;
    if (a.TickIndex != e.TickIndex || a.OriginX != e.OriginX || a.OriginY != e.OriginY ||
        a.TimerInterval != e.TimerInterval || a.LessonNumber != e.LessonNumber ||
        a.LessonStep != e.LessonStep || a.XAxisLength != e.XAxisLength ||
        a.XTickStep != e.XTickStep || a.YAxisRange != e.YAxisRange || a.YTickStep != e.YTickStep ||
        a.Angle != e.Angle || a.CurveValue != e.CurveValue)
        out << "lesson state: lesson " << a.LessonNumber << " step " << a.LessonStep
            << " vs lesson " << e.LessonNumber << " step " << e.LessonStep << "\n";
    if (actual.timers != expected.timers)
        out << "lesson timers\n";
    if (actual.description != expected.description)
        out << "description: " << actual.description.toStdString() << " vs "
            << expected.description.toStdString() << "\n";
    if (actual.lessonShown != expected.lessonShown)
        out << "strip: " << actual.lessonShown.toStdString() << "\n";
    return out.str();
}

// The straight run of the whole course, with the moments it passed: the start, right after
// each press, and each lesson's end (its button back).
class History : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        start_ = Capture();
    }
    void Press(int lesson) {
        Click();
        afterPress_[lesson] = Capture();
    }
    void PressAndFinish(int lesson) {
        Press(lesson);
        while (!Form1->Button1->Enabled())
            Advance(1);
        lessonEnd_[lesson] = Capture();
    }
    void StraightThrough(int lessons) {
        for (int lesson = 1; lesson <= lessons; ++lesson)
            PressAndFinish(lesson);
        ShowCourseTimeline(); // up to the moment, not 100 ms behind
    }
    // The timeline moved to the moment `ms` of the course, or to `position`, as a click into
    // its groove moves it.
    static void ShowOnTheTimeline(int ms) {
        ShowPositionOnTheTimeline(CourseTimelineScale().ValueOf(std::chrono::milliseconds(ms)));
    }
    static void ShowPositionOnTheTimeline(int position) {
        Form1->TimelineBar->SetPosition(position);
        Form1->TimelineBarChange(Form1->TimelineBar);
    }
    // The moment of the course, in milliseconds, that the timeline's `position` stands for.
    static int MsAt(int position) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    CourseTimelineScale().MomentOf(position))
                                    .count());
    }

    Moment start_;
    std::array<Moment, 7> afterPress_;
    std::array<Moment, 7> lessonEnd_;
};

struct BackRow {
    const char* name;
    int lessonsFinished; // before the press of the lesson that runs
    int msIntoTheLesson; // when Back comes
    int msBetweenBacks;  // between further presses of Back
    int backs;
    int landsAfterPress; // 0: the very start
};

const std::vector<BackRow> kBackRows = {
    {"early in lesson 1 back to its press", 0, 150, 0, 1, 1},
    {"from lesson 1 twice to the very start", 0, 3000, 500, 2, 0},
    {"late in lesson 3 back to its press", 2, 12000, 0, 1, 3},
    {"in lesson 3 twice within 2 s to lesson 2", 2, 4000, 1999, 2, 2},
    {"in lesson 4 twice 3 s apart only to its own press", 3, 4000, 3000, 2, 4},
    {"in lesson 6 back to what lesson 5 left", 5, 1000, 0, 1, 6},
    {"after lesson 6 six times within 2 s to lesson 1", 5, 8000, 100, 6, 1},
    {"after lesson 6 seven times to the very start", 5, 8000, 100, 7, 0},
};

class HistoryBack : public History, public testing::WithParamInterface<BackRow> {};

TEST_P(HistoryBack, ShowsTheMomentOfAPressExactlyAndTheCourseRunsOnToItsEnd) {
    const BackRow& row = GetParam();
    StraightThrough(6);
    const Moment finalMoment = Capture();

    // Again from the start, on the same program: the course is deterministic.
    for (int i = 0; i < 8; ++i)
        Form1->BackButton->Click();
    ASSERT_EQ(Differences(Capture(), start_), "");
    Advance(2001); // the backs above are over
    for (int lesson = 1; lesson <= row.lessonsFinished; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    Click();
    Advance(row.msIntoTheLesson);
    for (int back = 0; back < row.backs; ++back) {
        if (back > 0)
            Advance(row.msBetweenBacks);
        Form1->BackButton->Click();
    }
    const Moment& expected = row.landsAfterPress == 0 ? start_ : afterPress_[row.landsAfterPress];
    EXPECT_EQ(Differences(Capture(), expected), "");

    // The course goes on from there, with presses of the learner's, to its final picture.
    while (LessonState.LessonNumber < 6 || !Form1->Button1->Enabled()) {
        if (Form1->Button1->Enabled())
            Click();
        Advance(10);
    }
    EXPECT_EQ(Differences(Capture(), finalMoment), "");
}

INSTANTIATE_TEST_SUITE_P(Backs, HistoryBack, testing::ValuesIn(kBackRows), NameOfRow());

// A press of the lesson button ends Back's "again within 2 s": Back right after it goes to
// that press.
TEST_F(History, BackRightAfterAPressGoesToThatPress) {
    StraightThrough(3);
    Form1->BackButton->Click();
    ASSERT_EQ(Differences(Capture(), afterPress_[3]), "");
    Form1->ForwardButton->Click();
    Press(4);
    Advance(500);
    Form1->BackButton->Click();
    EXPECT_EQ(Differences(Capture(), afterPress_[4]), "");
}

// The presses after the sixth start nothing: after the course's end Back goes to lesson 6's.
TEST_F(History, BackAfterTheCoursesEndGoesToTheStartOfLessonSix) {
    StraightThrough(6);
    Click();
    Advance(3000);
    Form1->BackButton->Click();
    EXPECT_EQ(Differences(Capture(), afterPress_[6]), "");
}

// Back forgets what came after the moment it shows: the timeline ends there, and the course
// seen before is no longer on it.
TEST_F(History, BackForgetsWhatCameAfterTheMomentItShows) {
    StraightThrough(4);
    Press(5);
    Advance(2000);
    Form1->BackButton->Click();
    const int press5 = Form1->TimelineBar->Marks().back();
    const int press5Ms = MsAt(press5);
    EXPECT_EQ(Form1->TimelineBar->Max(), press5);
    Advance(2001);
    Form1->BackButton->Click();
    EXPECT_EQ(Form1->TimelineBar->Marks().size(), 5u);
    Form1->BackButton->Click(); // again: lesson 4
    EXPECT_EQ(Form1->TimelineBar->Marks().size(), 4u);
    EXPECT_EQ(Form1->TimelineBar->Max(), Form1->TimelineBar->Marks().back());
    ShowOnTheTimeline(press5Ms + 1000);
    EXPECT_EQ(Differences(Capture(), afterPress_[4]), "") << "lesson 5 is not there to be shown";
}

TEST_F(History, ForwardFinishesEachLessonAsIfItsTicksHadBeenWaitedFor) {
    StraightThrough(6);
    Form1->BackButton->Click();
    Advance(100);
    for (int i = 0; i < 6; ++i)
        Form1->BackButton->Click();
    ASSERT_EQ(Differences(Capture(), start_), "");
    for (int lesson = 1; lesson <= 6; ++lesson) {
        Click();
        Advance(150);
        Form1->ForwardButton->Click();
        EXPECT_EQ(Differences(Capture(), lessonEnd_[lesson]), "") << "lesson " << lesson;
    }
}

TEST_F(History, ForwardWithNoLessonRunningChangesNothing) {
    Form1->ForwardButton->Click();
    EXPECT_EQ(Differences(Capture(), start_), "");
    StraightThrough(2);
    const Moment done = Capture();
    Form1->ForwardButton->Click();
    EXPECT_EQ(Differences(Capture(), done), "");
}

TEST_F(History, WhatTheLearnerTypedIsReplacedByTheReplayedText) {
    StraightThrough(2);
    Press(3);
    Advance(3000);
    Form1->Memo1->SetText("napsáno žákem");
    Form1->BackButton->Click();
    EXPECT_EQ(Differences(Capture(), afterPress_[3]), "");
}

TEST_F(History, BackKeepsThePauseAndTheSpeed) {
    StraightThrough(5);
    Form1->PauseButton->Click();
    Form1->SpeedBox->SetItemIndex(4);
    ApplyChosenSpeed();
    Form1->BackButton->Click();
    EXPECT_TRUE(Form1->CoursePace->Paused());
    EXPECT_TRUE(Form1->PauseButton->Down());
    Advance(5000);
    Moment pausedAtThePress = afterPress_[5];
    pausedAtThePress.lessonShown = "Lekce 5 z 6 – Pozastaveno";
    EXPECT_EQ(Differences(Capture(), pausedAtThePress), "");
    Form1->PauseButton->Click();
    const int resumedAt = NowMs();
    while (!Form1->Button1->Enabled())
        Advance(1);
    EXPECT_EQ(NowMs() - resumedAt, 923) << "at 4x: 100 ms, then 359 ticks of 10 ms, in 922.5 ms";
    EXPECT_EQ(Differences(Capture(), lessonEnd_[5]), "");
}

// Moments of the straight run against the same moments shown from the timeline.
TEST_F(History, TheTimelineShowsAnyMomentOfTheCourseExactlyAsItWas) {
    const std::vector<int> moments = {50,    99,    100,   2600,  5199,  5300, 9000,
                                      14000, 30000, 41000, 44000, 46000, 49000};
    std::map<int, Moment> seen;
    int lessons = 0;
    while (lessons < 6 || !Form1->Button1->Enabled()) {
        if (Form1->Button1->Enabled() && lessons < 6) {
            Click();
            ++lessons;
        }
        if (std::ranges::find(moments, NowMs()) != moments.end())
            seen[NowMs()] = Capture();
        Advance(1);
    }
    const Moment finalMoment = Capture();
    ASSERT_GE(MsAt(Form1->TimelineBar->Max()), NowMs() - 100)
        << "up to the latest tick, at most 100 ms behind";
    ASSERT_LE(MsAt(Form1->TimelineBar->Max()), NowMs());
    ASSERT_EQ(Form1->TimelineBar->Marks().size(), 6u);
    ShowCourseTimeline(); // up to the moment

    // Latest first: the course goes on from each moment shown, and what came later is kept.
    const int end = Form1->TimelineBar->Max();
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        ShowOnTheTimeline(it->first);
        EXPECT_EQ(Differences(Capture(), it->second), "") << "at " << it->first << " ms";
        EXPECT_EQ(Form1->TimelineBar->Max(), end) << "the course seen is kept";
        EXPECT_EQ(Form1->TimelineBar->Marks().size(), 6u);
    }
    ShowPositionOnTheTimeline(end);
    EXPECT_EQ(Differences(Capture(), finalMoment), "") << "back at the end, the course as it was";
    // From an early moment the course runs on, with the learner's presses, to its end.
    ShowOnTheTimeline(seen.begin()->first);
    while (LessonState.LessonNumber < 6 || !Form1->Button1->Enabled()) {
        if (Form1->Button1->Enabled())
            Click();
        Advance(10);
    }
    EXPECT_EQ(Differences(Capture(), finalMoment), "");
}

// Going back on the timeline keeps what came later, to be shown again, however long the
// course runs on meanwhile; a press of the lesson button from an earlier moment forgets it,
// as a new edit forgets what could be redone.
TEST_F(History, WhatCameLaterIsKeptUntilAPressFromAnEarlierMoment) {
    StraightThrough(6);
    const Moment finalMoment = Capture();
    const int end = Form1->TimelineBar->Max();
    const int endMs = MsAt(end);
    const int inLesson3 = MsAt(Form1->TimelineBar->Marks()[2]) + 3000;
    const Clock::Time pastPress4 =
        std::chrono::milliseconds(MsAt(Form1->TimelineBar->Marks()[3]) + 500);
    ShowOnTheTimeline(inLesson3);
    ASSERT_EQ(LessonState.LessonNumber, 3);
    while (Form1->CoursePace->Now() < pastPress4)
        Advance(10); // lesson 3 ends, and its button waits past lesson 4's kept press
    EXPECT_EQ(Form1->TimelineBar->Marks().size(), 6u);
    EXPECT_EQ(Form1->TimelineBar->Max(), end);
    ShowPositionOnTheTimeline(end);
    EXPECT_EQ(Differences(Capture(), finalMoment), "");

    ShowOnTheTimeline(inLesson3);
    while (!Form1->Button1->Enabled())
        Advance(1);
    Advance(1000);
    Press(4);
    EXPECT_EQ(Form1->TimelineBar->Marks().size(), 4u) << "the later lessons forgotten";
    EXPECT_EQ(Form1->TimelineBar->Max(), Form1->TimelineBar->Marks().back());
    EXPECT_LT(MsAt(Form1->TimelineBar->Max()), endMs) << "the course seen ends earlier";
}

// While the learner holds the handle, the course stands at the moment shown; let go, it goes
// on from there.
TEST_F(History, DraggingTheTimelineHoldsTheCourseUntilItIsLetGo) {
    StraightThrough(3);
    Press(4);
    Advance(2000);
    ASSERT_TRUE(ShowActive(*Form1));
    const int lesson3Ms = MsAt(Form1->TimelineBar->Marks()[2]);
    GrabHandle(*Form1->TimelineBar);
    DragHandleTo(*Form1->TimelineBar,
                 CourseTimelineScale().ValueOf(std::chrono::milliseconds(lesson3Ms + 3000)));
    Advance(0);
    ASSERT_TRUE(Form1->TimelineBar->Dragging());
    const int shown = Form1->TimelineBar->Position();
    EXPECT_EQ(LessonState.LessonNumber, 3);
    const Moment held = Capture();
    const Clock::Time heldAt = Form1->CoursePace->Now();
    Advance(5000);
    EXPECT_EQ(Differences(Capture(), held), "") << "held while dragged";
    EXPECT_EQ(Form1->CoursePace->Now(), heldAt);
    EXPECT_EQ(Form1->TimelineBar->Position(), shown);
    LetGoOfHandle(*Form1->TimelineBar);
    Advance(0);
    EXPECT_FALSE(Form1->TimelineBar->Dragging());
    const Clock::Time letGoAt = Form1->CoursePace->Now();
    Advance(1000);
    EXPECT_EQ(Form1->CoursePace->Now() - letGoAt, std::chrono::milliseconds(1000))
        << "let go, the course goes on";
    EXPECT_EQ(Form1->TimelineBar->Marks().size(), 4u) << "and lesson 4's press is kept";
}

// The timeline's keys: the arrows a second of the course, Page Up and Page Down from press
// to press, Home and End to the course's start and to the latest moment seen.
TEST_F(History, TheTimelinesKeysStepASecondAndFromPressToPress) {
    StraightThrough(3);
    ASSERT_TRUE(ShowActive(*Form1));
    GiveFocus(*Form1->TimelineBar);
    const std::vector<int> marks = Form1->TimelineBar->Marks();
    ASSERT_EQ(marks[0], 0) << "lesson 1 pressed at the course's start";
    const int end = Form1->TimelineBar->Max();
    const TimelineScale scale = CourseTimelineScale();
    const auto secondsBeforeTheEnd = [&](int seconds) {
        return scale.ValueOf(scale.MomentOf(end) - std::chrono::seconds(seconds));
    };
    const struct {
        const char* keys;
        int position;
    } presses[] = {
        {"Left", secondsBeforeTheEnd(1)},
        {"Left", secondsBeforeTheEnd(2)},
        {"Right", secondsBeforeTheEnd(1)},
        {"PgDown", marks[2]},
        {"PgDown", marks[1]},
        {"PgUp", marks[2]},
        {"Home", 0},
        {"PgUp", marks[1]},
        {"End", end},
    };
    for (const auto& press : presses) {
        PressKeys(*Form1, press.keys);
        Advance(0);
        EXPECT_EQ(Form1->TimelineBar->Position(), press.position) << press.keys;
        EXPECT_EQ(Form1->TimelineBar->Max(), end) << press.keys;
    }
    EXPECT_EQ(Differences(Capture(), lessonEnd_[3]), "");
    PressKeys(*Form1, "PgDown");
    Advance(0);
    EXPECT_EQ(Differences(Capture(), afterPress_[3]), "");
}

// A lesson read for minutes takes no more of the timeline than one read for seconds, and its
// drawing keeps a width the mouse can follow: the sine after two and a half minutes of reading.
TEST_F(History, EveryLessonAndItsDrawingCanBeHitOnTheTimeline) {
    StraightThrough(4);
    Press(5);
    const Clock::Time press5 = Form1->CoursePace->Now();
    while (!Form1->Button1->Enabled())
        Advance(1);
    const Clock::Time sineDrawn = Form1->CoursePace->Now();
    Advance(150'000);
    ShowCourseTimeline();
    const TimelineScale scale = CourseTimelineScale();
    constexpr int kSliderPixels = 606;
    const auto pixels = [&](int values) {
        return static_cast<double>(values) * kSliderPixels / scale.Max();
    };
    std::vector<int> bounds = Form1->TimelineBar->Marks();
    bounds.push_back(scale.Max());
    for (std::size_t i = 1; i < bounds.size(); ++i)
        EXPECT_GE(pixels(bounds[i] - bounds[i - 1]), 100) << "lesson " << i;
    EXPECT_GE(pixels(scale.ValueOf(sineDrawn) - scale.ValueOf(press5)), 30) << "the sine";
}

struct ScaleRow {
    const char* name;
    std::vector<Clock::Time> presses;
    Clock::Time seenUntil;
};

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

const std::vector<ScaleRow> kScaleRows = {
    {"nothing pressed yet", {}, seconds(40)},
    {"a course read in minutes",
     {seconds(2), seconds(20), seconds(50), minutes(2), minutes(3), minutes(6)},
     minutes(9)},
    {"pressed at the start and just now", {milliseconds(0), minutes(1)}, minutes(1)},
    {"a lesson left open for 25 days", {seconds(3), seconds(30)}, hours(24 * 25)},
    {"a hundred years", {seconds(3), hours(24 * 365 * 50)}, hours(24 * 365 * 100)},
    {"more presses than a course has",
     {seconds(1), seconds(2), seconds(3), seconds(4), seconds(5), seconds(6), seconds(7),
      seconds(8), seconds(9), seconds(10), seconds(11), seconds(12), seconds(13), seconds(14),
      seconds(15), seconds(16), seconds(17)},
     minutes(1)},
};

class TimelineScaleRows : public testing::TestWithParam<ScaleRow> {};

// The presses split the slider into equal parts; every moment has its own value within an int,
// later moments later values, and a value stands for the moment it was had from.
TEST_P(TimelineScaleRows, SplitsTheSliderEvenlyAndGivesEachMomentBack) {
    const ScaleRow& row = GetParam();
    const TimelineScale scale(row.presses, row.seenUntil);
    std::vector<Clock::Time> bounds{Clock::Time{0}};
    for (const Clock::Time press : row.presses)
        if (press > bounds.back())
            bounds.push_back(press);
    if (row.seenUntil > bounds.back())
        bounds.push_back(row.seenUntil);
    const int stretches = static_cast<int>(bounds.size()) - 1;
    ASSERT_GT(stretches, 0);
    EXPECT_EQ(scale.Max() % stretches, 0);
    for (int i = 0; i <= stretches; ++i) {
        EXPECT_EQ(scale.ValueOf(bounds[static_cast<std::size_t>(i)]), scale.Max() / stretches * i);
        EXPECT_EQ(scale.MomentOf(scale.Max() / stretches * i), bounds[static_cast<std::size_t>(i)]);
    }
    int previous = -1;
    for (int i = 0; i < stretches; ++i) {
        const Clock::Time from = bounds[static_cast<std::size_t>(i)];
        const Clock::Time length = bounds[static_cast<std::size_t>(i) + 1] - from;
        std::vector<Clock::Time> intos{milliseconds(1), milliseconds(999), seconds(5),
                                       std::chrono::floor<milliseconds>(length / 3),
                                       length - milliseconds(1)};
        std::ranges::sort(intos);
        intos.erase(std::unique(intos.begin(), intos.end()), intos.end());
        for (const Clock::Time into : intos) {
            if (into >= length)
                continue;
            const Clock::Time moment = from + into;
            const int value = scale.ValueOf(moment);
            EXPECT_GT(value, previous) << "at " << moment.count() << " µs";
            previous = value;
            if (length < hours(24)) {
                EXPECT_EQ(scale.MomentOf(value), moment) << "at " << moment.count() << " µs";
            }
        }
    }
    EXPECT_EQ(scale.ValueOf(row.seenUntil + hours(1)), scale.Max()) << "nothing beyond";
}

INSTANTIATE_TEST_SUITE_P(Courses, TimelineScaleRows, testing::ValuesIn(kScaleRows), NameOfRow());

// While the save dialog or an error report waits for the learner, a jump that reaches the
// window anyway is refused: the course stays as it is and the strip says why.
struct WaitingRow {
    const char* name;
    std::function<void()> jump;
};

const std::vector<WaitingRow> kJumps = {
    {"back", [] { Form1->BackButton->Click(); }},
    {"forward", [] { Form1->ForwardButton->Click(); }},
    {"timeline",
     [] {
         Form1->TimelineBar->SetPosition(100);
         Form1->TimelineBarChange(Form1->TimelineBar);
     }},
};

class HistoryWhileADialogWaits : public History, public testing::WithParamInterface<WaitingRow> {
  protected:
    void SetUp() override {
        History::SetUp();
        StraightThrough(2);
        Press(3);
        Advance(3000);
        before_ = Capture();
        before_.lessonShown = "Nejprve zavřete otevřené okno.";
    }
    Moment before_;
};

TEST_P(HistoryWhileADialogWaits, TheSaveDialogRefusesTheJump) {
    Moment during;
    SetSaveFileNamePrompt([&](const TSaveDialog&) -> std::optional<String> {
        GetParam().jump();
        during = Capture();
        return std::nullopt;
    });
    Form1->PictureMenu1->SaveItem()->Click();
    SetSaveFileNamePrompt({});
    EXPECT_EQ(Differences(during, before_), "");
    EXPECT_TRUE(reports_.empty());
    Form1->BackButton->Click();
    EXPECT_EQ(Differences(Capture(), afterPress_[3]), "") << "once closed, jumps work again";
}

TEST_P(HistoryWhileADialogWaits, AnOpenReportRefusesTheJump) {
    reportShowing_ = true;
    GetParam().jump();
    EXPECT_EQ(Differences(Capture(), before_), "");
    EXPECT_TRUE(reports_.empty());
    reportShowing_ = false;
    Form1->BackButton->Click();
    EXPECT_EQ(Differences(Capture(), afterPress_[3]), "") << "once closed, jumps work again";
}

INSTANTIATE_TEST_SUITE_P(Jumps, HistoryWhileADialogWaits, testing::ValuesIn(kJumps), NameOfRow());

// A replay reads the lesson files as they are now: a file deleted since fails as it fails
// in a straight run, reported once for the whole jump.
// Page Down on the timeline, back to the running lesson's press, as the learner's key.
void PageDownTheTimeline() {
    GiveFocus(*Form1->TimelineBar);
    PressKeys(*Form1, "PgDown");
}

struct MissingRow {
    const char* name;
    const char* file;
    int lessonsFinished; // before the press of the lesson that runs, 50 ms into it
    std::function<void()> jump;
};

const std::vector<MissingRow> kMissingRows = {
    {"back over the x scale's texts", LessonFile::XMarks, 4, [] { Form1->BackButton->Click(); }},
    {"back over the axes' texts", LessonFile::AxesIntro, 4, [] { Form1->BackButton->Click(); }},
    {"forward over the y axis' text", LessonFile::YAxis, 1, [] { Form1->ForwardButton->Click(); }},
    {"forward over the y labels", LessonFile::YLabels, 3, [] { Form1->ForwardButton->Click(); }},
    {"timeline over the x scale's texts", LessonFile::XMarks, 4, [] { PageDownTheTimeline(); }},
    {"timeline over the axes' texts", LessonFile::XAxis, 2, [] { PageDownTheTimeline(); }},
};

class HistoryWithAFileGone : public History, public testing::WithParamInterface<MissingRow> {};

TEST_P(HistoryWithAFileGone, IsReportedOnceForTheWholeJump) {
    const int lesson = GetParam().lessonsFinished + 1;
    StraightThrough(GetParam().lessonsFinished);
    Click();
    Advance(50);
    ShowCourseTimeline();
    RemoveLessonFile(GetParam().file);
    GetParam().jump();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].text.indexOf(GetParam().file), -1) << reports_[0].text.toStdString();
    EXPECT_EQ(LessonState.LessonNumber, lesson) << "the replay went on past the failing ticks";
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Lekce %1 z 6").arg(lesson));
}

INSTANTIATE_TEST_SUITE_P(Files, HistoryWithAFileGone, testing::ValuesIn(kMissingRows), NameOfRow());

} // namespace
