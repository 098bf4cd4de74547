#include "lessons/LessonSequencer.h"

#include "StringType.h"
#include "lessons/LessonState.h"
#include "window/Unit1.h"

namespace {
constexpr int kLastLesson = 10;
}

void AdvanceLesson() {
    StopLessonTimers();
    Form1->Button1->SetEnabled(false);
    if (LessonState.LessonNumber < kLastLesson)
        ++LessonState.LessonNumber;
    Form1->Button1->SetCaption("Pokračování výuky - kreslení grafů");
    const int lesson = LessonState.LessonNumber;
    LessonState.LessonStep = lesson == 1 ? -1 : 0;
    // Enabled first at whatever interval the previous lesson left; the broadcast of
    // 100 ms then restarts the countdown if that differed.
    Form1->LessonTimers()[static_cast<std::size_t>(lesson - 1)]->SetEnabled(true);
    LessonState.TimerInterval = 100;
    ApplyTimerInterval();
}

void ShowStartButton() {
    Form1->Button1->SetCaption("Spuštění výuky - kreslení grafů");
    Form1->Button1->SetEnabled(true);
}
