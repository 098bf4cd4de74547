#pragma once

#include "Image.h"

#include <array>
#include <memory>

// The course's pictures after each of its six lessons, which exercises start from, drawn by
// the course itself in a window of its own that is never shown: its lessons run one after
// another on their paced time, fast-forwarded, within the call. The course window's own
// lessons, picture, texts and time are put back untouched.
class CourseOffScreen {
  public:
    // The picture after lesson `lesson` (1 to 6), made at the first call; nullptr when a
    // lesson of the run failed (a lesson text that cannot be read) and for lessons after it.
    const TBitmap* After(int lesson);

  private:
    void Draw();
    bool drawn_ = false;
    std::array<std::unique_ptr<TBitmap>, 6> pictures_;
};

// The program's one off-screen course, which the try-it window's exercises start from.
extern CourseOffScreen OffScreenCourse;
