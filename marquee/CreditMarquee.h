#pragma once

#include <QString>
#include <functional>

// The credit line along the bottom of the window, written one character per tick
// straight onto the window, each pass after the first in a new random shade of red.
void DrawCreditStep();

// The credit line's 20 characters, positions 1 to 20.
extern const QString CreditText;
// The position drawn by the latest tick: 0 at start, then 1 to 20 over and over.
extern int CreditPos;

// A random integer from 0 to `bound` - 1. Seeded once from the clock at start-up;
// tests put a generator of their own in its place.
extern std::function<int(int bound)> Random;
