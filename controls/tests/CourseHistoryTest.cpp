#include "controls/CourseHistory.h"

#include "CourseFixture.h"
#include "Dialogs.h"
#include "RowNames.h"
#include "controls/CourseControls.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"

#include <algorithm>
#include <array>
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
    EXPECT_EQ(Differences(Capture(), afterPress_[5]), "") << "paused at the press";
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
    ASSERT_GE(Form1->TimelineBar->Max(), NowMs() - 100)
        << "up to the latest tick, at most 100 ms behind";
    ASSERT_LE(Form1->TimelineBar->Max(), NowMs());
    ASSERT_EQ(Form1->TimelineBar->Marks().size(), 6u);

    // Latest first: the course goes on from each moment shown, the rest forgotten.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        Form1->TimelineBar->SetPosition(it->first);
        Form1->TimelineBarChange(Form1->TimelineBar);
        EXPECT_EQ(Differences(Capture(), it->second), "") << "at " << it->first << " ms";
        EXPECT_EQ(Form1->TimelineBar->Max(), it->first) << "the course seen ends there now";
    }
    // From the last moment shown the course runs on, with the learner's presses, to its end.
    while (LessonState.LessonNumber < 6 || !Form1->Button1->Enabled()) {
        if (Form1->Button1->Enabled())
            Click();
        Advance(10);
    }
    EXPECT_EQ(Differences(Capture(), finalMoment), "");
}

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
    Form1->SavePicture1->Click();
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
struct MissingRow {
    const char* name;
    const char* file;
    std::function<void()> jump;
};

const std::vector<MissingRow> kMissingRows = {
    {"back over the x scale's texts", LessonFile::XMarks, [] { Form1->BackButton->Click(); }},
    {"back over the axes' texts", LessonFile::AxesIntro, [] { Form1->BackButton->Click(); }},
};

class HistoryWithAFileGone : public History, public testing::WithParamInterface<MissingRow> {};

TEST_P(HistoryWithAFileGone, IsReportedOnceForTheWholeJump) {
    StraightThrough(4);
    Click();
    Advance(500);
    RemoveLessonFile(GetParam().file);
    GetParam().jump();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].text.indexOf(GetParam().file), -1) << reports_[0].text.toStdString();
    EXPECT_EQ(LessonState.LessonNumber, 5) << "the replay went on past the failing ticks";
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Lekce 5 z 6"));
}

INSTANTIATE_TEST_SUITE_P(Files, HistoryWithAFileGone, testing::ValuesIn(kMissingRows), NameOfRow());

} // namespace
