#pragma once

// Lesson 3: the tick marks of the x axis, then its labels 0 to 360.
// Lesson 4: the tick marks of the y axis, then its labels -1 to 1.
void DrawXScaleTick();
void DrawYScaleTick();
