#include "controls/CourseHistory.h"

#include "controls/CourseControls.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonSequencer.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "window/Unit1.h"

#include <chrono>
#include <exception>
#include <functional>

TCourseHistory CourseHistory;

namespace {

constexpr std::chrono::seconds kBackAgainWithin{2};
constexpr Clock::Time kCourseStart{0};
constexpr std::chrono::minutes kForwardAtMost{10};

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

} // namespace

void NoteLessonPress() {
    CourseHistory.presses.push_back(Form1->CoursePace->Now());
}

void ReplayCourse(std::size_t presses, Clock::Time moment) {
    ReplayDispatcher dispatch;
    TimePace::Dispatcher through = std::ref(dispatch);
    RestartCourse();
    for (std::size_t i = 0; i < presses && i < CourseHistory.presses.size(); ++i) {
        Form1->CoursePace->FastForward(CourseHistory.presses[i], through);
        dispatch([] { AdvanceLesson(); });
    }
    Form1->CoursePace->FastForward(moment, through);
    ShowCourseProgress();
    dispatch.ReportFailure();
}

void GoBack() {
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
    ReplayCourse(presses, presses > 0 ? CourseHistory.presses.back() : kCourseStart);
}

void GoForward() {
    const int lesson = LessonState.LessonNumber;
    if (lesson < 1 || Form1->Button1->Enabled() ||
        !Form1->LessonTimers()[static_cast<std::size_t>(lesson - 1)]->Armed())
        return; // no lesson runs towards an end
    ReplayDispatcher dispatch;
    const auto finished = [&dispatch] { return Form1->Button1->Enabled() || dispatch.Failed(); };
    // Every lesson ends within a minute of its press: the bound only keeps a fault finite.
    Form1->CoursePace->FastForward(Form1->CoursePace->Now() + kForwardAtMost, std::ref(dispatch),
                                   finished);
    ShowCourseProgress();
    dispatch.ReportFailure();
}
