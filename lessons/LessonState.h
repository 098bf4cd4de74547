#pragma once

// The values the lessons share. All zero when the program starts; the window's
// creation handler gives them their start values, and only the lesson handlers
// change them afterwards.
struct TLessonState {
    int TickIndex = 0;     // the tick mark or label being drawn
    int OriginX = 0;       // x of the plot origin, pixels
    int OriginY = 0;       // y of the plot origin: the row of the x axis
    int TimerInterval = 0; // what ApplyTimerInterval gives the ten lesson timers, ms
    int LessonNumber = 0;  // 0 before the first click, then 1 to 10
    int LessonStep = 0;    // step counter within the current lesson
    int XAxisLength = 0;   // pixels
    int XTickStep = 0;     // pixels between x marks
    int YAxisRange = 0;    // full height of the y scale, pixels
    int YTickStep = 0;     // pixels between y marks
    double Angle = 0;      // radians, of the curve point being plotted
    double CurveValue = 0; // function value scaled to pixels, positive upwards
};

extern TLessonState LessonState;

// What the window's creation does to the lesson state: stops the lesson timers and gives
// the lesson number, the plot's origin and scale, and TimerInterval (applied to the timers)
// their start values.
void GiveLessonStateItsStartValues();
// Gives TimerInterval to the interval of Timer1 ... Timer10, in that order.
void ApplyTimerInterval();
// TimerInterval := milliseconds, then ApplyTimerInterval: what every lesson does to
// set its pace.
void SetLessonInterval(int milliseconds);
// Disables Timer1 ... Timer10, in that order.
void StopLessonTimers();
// LessonStep + 1, held at its upper limit rather than wrapping round to negative values
// (which would make a lesson's early steps act again).
void AdvanceLessonStep();
