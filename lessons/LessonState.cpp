/*
 * Holds the one lesson state that the lessons share and keeps the form's timers in line with it: a
 * new TimerInterval takes effect once ApplyTimerInterval has copied it to each lesson timer.
 */
#include "lessons/LessonState.h"

#include "window/Unit1.h"

#include <limits>

TLessonState LessonState;

void GiveLessonStateItsStartValues() {
    StopLessonTimers();
    LessonState.LessonNumber = 0;
    LessonState.OriginX = 40;
    // Needs Form1 and its Image1 to exist already. The division drops a half: a height of 457
    // gives 228.
    LessonState.OriginY = Form1->Image1->Height() / 2;
    LessonState.TimerInterval = 100;
    ApplyTimerInterval();
    LessonState.XAxisLength = 360;
    LessonState.XTickStep = 30;
    LessonState.YAxisRange = 400;
    LessonState.YTickStep = 20;
}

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
    // Stays at the largest int, as one more would be signed overflow.
    if (LessonState.LessonStep < std::numeric_limits<int>::max())
        ++LessonState.LessonStep;
}
