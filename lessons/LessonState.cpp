#include "lessons/LessonState.h"

#include "window/Unit1.h"

#include <limits>

TLessonState LessonState;

void ApplyTimerInterval() {
    for (TTimer* timer : Form1->LessonTimers())
        timer->SetInterval(static_cast<unsigned>(LessonState.TimerInterval));
}

void SetLessonInterval(int milliseconds) {
    LessonState.TimerInterval = milliseconds;
    ApplyTimerInterval();
}

void StopLessonTimers() {
    for (TTimer* timer : Form1->LessonTimers())
        timer->SetEnabled(false);
}

void AdvanceLessonStep() {
    if (LessonState.LessonStep < std::numeric_limits<int>::max())
        ++LessonState.LessonStep;
}
