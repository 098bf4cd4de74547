#include "controls/CourseHistory.h"

#include "controls/CourseControls.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonSequencer.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "window/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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
// The timeline's arrow keys move a second of the course.
constexpr std::chrono::seconds kTimelineKeyStep{1};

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
    ShowCourseNotice("Nejprve zavřete otevřené okno.");
    return true;
}

} // namespace

namespace {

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
    CourseHistory.wentOnFrom.reset();
}

// The presses that the course now shown has had: those kept beyond the moment it went on
// from are another course's.
void ForgetTheKeptStretch() {
    if (CourseHistory.wentOnFrom)
        ForgetAfter(*CourseHistory.wentOnFrom);
}

Clock::Time TimelineMoment() {
    return CourseTimelineScale().MomentOf(Form1->TimelineBar->Position());
}

} // namespace

namespace {

// The slider's values, shared out among the stretches: any number of them fits an int.
constexpr int kSliderValues = 1 << 30;
// The time within a stretch runs as ln(1 + t / kLogUnit): a second and a half of drawing
// takes as much of it as the twenty seconds after it.
constexpr double kLogUnitMs = 1000.0;

double Milliseconds(Clock::Time time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

} // namespace

TimelineScale::TimelineScale(std::vector<Clock::Time> presses, Clock::Time seenUntil) {
    Clock::Time from = kCourseStart;
    presses.push_back(std::max(seenUntil, presses.empty() ? kCourseStart : presses.back()));
    for (const Clock::Time until : presses) {
        if (until > from)
            stretches_.push_back({from, until, 0});
        from = std::max(from, until);
    }
    if (stretches_.empty())
        return;
    stretchValues_ = kSliderValues / static_cast<int>(stretches_.size());
    for (std::size_t i = 0; i < stretches_.size(); ++i)
        stretches_[i].value = static_cast<int>(i) * stretchValues_;
}

int TimelineScale::Max() const {
    return stretches_.empty() ? 0 : stretches_.back().value + stretchValues_;
}

int TimelineScale::ValueOf(Clock::Time moment) const {
    for (const Stretch& s : stretches_)
        if (moment < s.until) {
            const double into = Milliseconds(std::max(moment, s.from) - s.from);
            const double whole = Milliseconds(s.until - s.from);
            const double part = std::log1p(into / kLogUnitMs) / std::log1p(whole / kLogUnitMs);
            return s.value + static_cast<int>(std::lround(part * stretchValues_));
        }
    return Max();
}

Clock::Time TimelineScale::MomentOf(int value) const {
    for (const Stretch& s : stretches_)
        if (value < s.value + stretchValues_) {
            const double part = std::max(0, value - s.value) / static_cast<double>(stretchValues_);
            const double whole = Milliseconds(s.until - s.from);
            const double into = std::expm1(part * std::log1p(whole / kLogUnitMs)) * kLogUnitMs;
            return s.from + std::chrono::milliseconds(std::llround(into));
        }
    return stretches_.empty() ? kCourseStart : stretches_.back().until;
}

TimelineScale CourseTimelineScale() {
    return {CourseHistory.presses, CourseHistory.seenUntil};
}

int TimelineKeyStep(int position, int steps) {
    const TimelineScale scale = CourseTimelineScale();
    return scale.ValueOf(scale.MomentOf(position) + steps * kTimelineKeyStep);
}

void NoteLessonPress() {
    const Clock::Time now = Form1->CoursePace->Now();
    // A press from a moment of the past: what the course had after it is forgotten, as a new
    // edit forgets what could be redone.
    ForgetAfter(CourseHistory.wentOnFrom.value_or(now));
    CourseHistory.presses.push_back(now);
    CourseHistory.lastBackAt.reset(); // Back after a press goes to that press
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
    ShowLessonVariables(); // a step's values; nothing while the course runs
    if (CourseOver() != Form1->RestartButton->Visible())
        ShowCourseProgress(); // lesson 6 has just ended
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
    const TimelineScale scale = CourseTimelineScale();
    std::vector<int> marks;
    for (const Clock::Time press : CourseHistory.presses)
        marks.push_back(scale.ValueOf(press));
    Form1->TimelineBar->SetMax(scale.Max());
    Form1->TimelineBar->SetMarks(std::move(marks));
    Form1->TimelineBar->SetPosition(scale.ValueOf(now));
}

void ShowTimelineMoment() {
    if (RefusedWhileDialogOpen()) {
        ShowCourseTimeline();
        return;
    }
    const Clock::Time moment = TimelineMoment();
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
    CourseHistory.wentOnFrom = Form1->CoursePace->Now(); // what came later is kept
    ShowCourseTimeline();
}

void GoBack() {
    if (RefusedWhileDialogOpen())
        return;
    const Clock::Time now = Form1->CoursePace->ClockNow();
    const bool again =
        CourseHistory.lastBackAt && now - *CourseHistory.lastBackAt <= kBackAgainWithin;
    ForgetTheKeptStretch();
    // The presses after the sixth start nothing to be seen: the last lesson's is where it runs.
    std::size_t presses = std::min(CourseHistory.presses.size(), std::size_t{kCourseLessons});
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

void RestartFromTheBeginning() {
    if (RefusedWhileDialogOpen())
        return;
    CourseHistory = {};
    Form1->CoursePace->SetPaused(false);
    ReplayCourse(0, kCourseStart);
    ShowCourseTimeline();
    Form1->Button1->SetFocus(); // Enter or Space starts the course again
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
