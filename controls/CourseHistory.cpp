#include "controls/CourseHistory.h"

#include "controls/CourseControls.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonSequencer.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "window/Unit1.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <utility>

TCourseHistory CourseHistory;

namespace {

constexpr std::chrono::seconds kBackAgainWithin{2};
constexpr Clock::Time kCourseStart{0};
constexpr std::chrono::minutes kForwardAtMost{10};
// A curve ticks a hundred times a second and more: the timeline follows ten times.
constexpr std::chrono::milliseconds kTimelineEvery{100};

// Runs replayed work and keeps the first error that escapes it, to be reported once.
class ReplayDispatcher {
  public:
    void operator()(const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            if (!firstFailure_)
                firstFailure_ = std::current_exception();
        }
    }
    bool Failed() const { return firstFailure_ != nullptr; }
    void ReportFailure() const {
        if (firstFailure_)
            std::rethrow_exception(firstFailure_);
    }

  private:
    std::exception_ptr firstFailure_;
};

// The course as the window's creation leaves it: the lesson state's start values, no
// picture, the start button and the introduction.
void RestartCourse() {
    LessonState = {};
    GiveLessonStateItsStartValues();
    Form1->CoursePace->Restart(kCourseStart);
    Form1->Image1->ClearPicture();
    SurfaceContents = {};
    TellSurfaceContents();
    ShowStartButton();
    ShowIntroText();
}

// A jump waits for no dialog: while the save dialog or an error report is open the
// windows wait for the learner's answer, and a jump is refused with a word on the strip.
bool RefusedWhileDialogOpen() {
    if (!Form1->Host().DialogOpen())
        return false;
    Form1->LessonLabel->SetCaption("Nejprve zavřete otevřené okno.");
    return true;
}

} // namespace

namespace {

int Milliseconds(Clock::Time time) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

std::size_t PressesUpTo(Clock::Time moment) {
    std::size_t presses = 0;
    while (presses < CourseHistory.presses.size() && CourseHistory.presses[presses] <= moment)
        ++presses;
    return presses;
}

// The course goes on from `moment`: what came after it is no longer the course seen.
void ForgetAfter(Clock::Time moment) {
    CourseHistory.presses.resize(PressesUpTo(moment));
    CourseHistory.seenUntil = moment;
}

} // namespace

void NoteLessonPress() {
    ForgetAfter(Form1->CoursePace->Now()); // a press while a moment of the past is shown
    CourseHistory.presses.push_back(Form1->CoursePace->Now());
}

void ReplayCourse(std::size_t presses, Clock::Time moment) {
    ReplayDispatcher dispatch;
    TimePace::Dispatcher through = std::ref(dispatch);
    CourseHistory.replaying = true;
    RestartCourse();
    for (std::size_t i = 0; i < presses && i < CourseHistory.presses.size(); ++i) {
        Form1->CoursePace->FastForward(CourseHistory.presses[i], through);
        dispatch([] { AdvanceLesson(); });
    }
    Form1->CoursePace->FastForward(moment, through);
    CourseHistory.replaying = false;
    ShowCourseProgress();
    dispatch.ReportFailure();
}

void NoteCourseTime() {
    if (CourseHistory.replaying)
        return;
    CourseHistory.seenUntil = std::max(CourseHistory.seenUntil, Form1->CoursePace->Now());
    const Clock::Time clock = Form1->CoursePace->ClockNow();
    if (CourseHistory.timelineShownAt && clock - *CourseHistory.timelineShownAt < kTimelineEvery)
        return;
    ShowCourseTimeline();
}

void ShowCourseTimeline() {
    if (CourseHistory.replaying)
        return;
    const Clock::Time now = Form1->CoursePace->Now();
    CourseHistory.seenUntil = std::max(CourseHistory.seenUntil, now);
    CourseHistory.timelineShownAt = Form1->CoursePace->ClockNow();
    std::vector<int> marks;
    for (const Clock::Time press : CourseHistory.presses)
        marks.push_back(Milliseconds(press));
    Form1->TimelineBar->SetMax(Milliseconds(CourseHistory.seenUntil));
    Form1->TimelineBar->SetMarks(std::move(marks));
    Form1->TimelineBar->SetPosition(Milliseconds(now));
}

void ShowTimelineMoment() {
    if (RefusedWhileDialogOpen()) {
        ShowCourseTimeline();
        return;
    }
    const Clock::Time moment = std::chrono::milliseconds(Form1->TimelineBar->Position());
    const bool dragging = Form1->TimelineBar->Dragging();
    if (dragging && !CourseHistory.holding) {
        Form1->CoursePace->Hold();
        CourseHistory.holding = true;
    }
    ReplayCourse(PressesUpTo(moment), moment);
    if (!dragging)
        GoOnFromTimelineMoment();
}

void GoOnFromTimelineMoment() {
    if (!CourseHistory.holding && RefusedWhileDialogOpen())
        return;
    if (std::exchange(CourseHistory.holding, false))
        Form1->CoursePace->Release();
    ForgetAfter(std::chrono::milliseconds(Form1->TimelineBar->Position()));
    ShowCourseTimeline();
}

void GoBack() {
    if (RefusedWhileDialogOpen())
        return;
    const Clock::Time now = Form1->CoursePace->ClockNow();
    const bool again =
        CourseHistory.lastBackAt && now - *CourseHistory.lastBackAt <= kBackAgainWithin;
    std::size_t presses = CourseHistory.presses.size();
    if (again && CourseHistory.pressesAfterLastBack > 0)
        presses = CourseHistory.pressesAfterLastBack - 1;
    else if (again)
        presses = 0;
    CourseHistory.presses.resize(presses);
    CourseHistory.lastBackAt = now;
    CourseHistory.pressesAfterLastBack = presses;
    const Clock::Time moment = presses > 0 ? CourseHistory.presses.back() : kCourseStart;
    ReplayCourse(presses, moment);
    ForgetAfter(moment);
    ShowCourseTimeline();
}

void GoForward() {
    if (RefusedWhileDialogOpen())
        return;
    const int lesson = LessonState.LessonNumber;
    if (lesson < 1 || Form1->Button1->Enabled() ||
        !Form1->LessonTimers()[static_cast<std::size_t>(lesson - 1)]->Armed())
        return; // no lesson runs towards an end
    ReplayDispatcher dispatch;
    const auto finished = [&dispatch] { return Form1->Button1->Enabled() || dispatch.Failed(); };
    CourseHistory.replaying = true;
    // Every lesson ends within a minute of its press: the bound only keeps a fault finite.
    Form1->CoursePace->FastForward(Form1->CoursePace->Now() + kForwardAtMost, std::ref(dispatch),
                                   finished);
    CourseHistory.replaying = false;
    ShowCourseProgress();
    ShowCourseTimeline();
    dispatch.ReportFailure();
}
