#pragma once

// Lesson 1: shows the drawing surface pale yellow in a black frame with its name, then
// clears it to white. Lesson 2: draws the x axis and then the y axis.
void PrepareSurfaceTick();
void DrawAxesTick();
