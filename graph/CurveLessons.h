#pragma once

// Lessons 5 and 6: the sine in red and the cosine in blue, one point per tick over
// one period.
void PlotSineTick();
void PlotCosineTick();
