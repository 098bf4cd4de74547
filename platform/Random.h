#pragma once

#include <functional>

// The process's one pseudo-random generator.

// A random integer from 0 to `bound` - 1, drawn uniformly.
int Random(int bound);
// Seeds the generator from the clock.
void Randomize();
// Puts another source in the generator's place (tests); an empty one restores a
// clock-seeded generator.
void SetRandomSource(std::function<int(int bound)> source);
