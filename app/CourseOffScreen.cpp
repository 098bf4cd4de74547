#include "app/CourseOffScreen.h"

#include "Application.h"
#include "Form.h"
#include "controls/CourseHistory.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonSequencer.h"
#include "lessons/LessonState.h"
#include "window/Unit1.h"

#include <chrono>
#include <functional>

namespace {

// The longest a lesson may take on its paced time before the run gives up on it.
constexpr std::chrono::minutes kLessonAtMost{30};

// The course's module-level state, put back as it was when the off-screen run is over.
class SavedCourse {
  public:
    SavedCourse()
        : form_(Form1), lesson_(LessonState), surface_(SurfaceContents), history_(CourseHistory) {}
    SavedCourse(const SavedCourse&) = delete;
    SavedCourse& operator=(const SavedCourse&) = delete;
    ~SavedCourse() {
        Form1 = form_;
        LessonState = lesson_;
        SurfaceContents = surface_;
        CourseHistory = history_;
    }

  private:
    TForm1* form_;
    TLessonState lesson_;
    TSurfaceContents surface_;
    TCourseHistory history_;
};

// Runs the off-screen course's work; an error that escapes it (a lesson text that cannot be
// read) is noted, not reported: the course window reports its own.
struct NotingDispatcher {
    bool failed = false;
    void operator()(const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            failed = true;
        }
    }
};

} // namespace

CourseOffScreen OffScreenCourse;

const TBitmap* CourseOffScreen::After(int lesson) {
    if (!drawn_) {
        drawn_ = true;
        Draw();
    }
    if (lesson < 1 || lesson > static_cast<int>(pictures_.size()))
        return nullptr;
    return pictures_[static_cast<std::size_t>(lesson - 1)].get();
}

void CourseOffScreen::Draw() {
    const SavedCourse saved;
    const UnseenFormsScope unseen; // it tells a screen reader nothing
    auto course = std::make_unique<TForm1>(static_cast<FormHost&>(*Application));
    Form1 = course.get();
    NotingDispatcher dispatch;
    // What the window's creation does for the lessons; the rest of it (its caption, size and
    // texts) draws nothing.
    dispatch([] { GiveLessonStateItsStartValues(); });
    for (std::unique_ptr<TBitmap>& picture : pictures_) {
        dispatch([] { AdvanceLesson(); });
        const Clock::Time until = Form1->CoursePace->Now() + kLessonAtMost;
        Form1->CoursePace->FastForward(until, std::ref(dispatch),
                                       [] { return Form1->Button1->Enabled(); });
        const TBitmap* drawn = Form1->Image1->Picture();
        if (dispatch.failed || !drawn || !Form1->Button1->Enabled())
            return;
        picture = std::make_unique<TBitmap>(drawn->Width(), drawn->Height());
        picture->Assign(*drawn);
    }
}
