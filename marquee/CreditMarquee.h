#pragma once

#include "StringType.h"

// The credit line along the bottom of the window, written one character per tick
// straight onto the window, each pass after the first in a new random shade of red.
void DrawCreditStep();

// The credit line's 20 characters, positions 1 to 20.
extern const String CreditText;
// The position drawn by the latest tick: 0 at start, then 1 to 20 over and over.
extern int CreditPos;
