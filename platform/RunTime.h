#pragma once

#include <cstdint>

// The run-time's arithmetic, carried with a 64-bit significand (long double on x86-64).

// Sine and cosine of an angle in radians.
long double Sin(long double x);
long double Cos(long double x);

// The nearest integer; a value exactly halfway goes to the even neighbour (3.5 -> 4,
// 2.5 -> 2, -2.5 -> -2) whatever rounding mode the floating-point unit is in. Values beyond
// the 64-bit range saturate, and NaN gives 0: the result is always defined.
std::int64_t Round(long double x);
