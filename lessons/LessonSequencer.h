#pragma once

// What a press of the lesson button does: stops the lesson timers, disables the button
// and arms the next lesson's timer, whose first tick then comes 100 ms later.
void AdvanceLesson();

// The button as the course starts: enabled, with the caption that starts it.
void ShowStartButton();
