#pragma once

// The teacher's choices on the strip that come back at the next start: the window's zoom and
// the lessons' speed. The course itself starts afresh.

// Keeps the zoom (the window's, not full screen's) and the speed chosen now.
void KeepCourseChoices();
// Gives the window the zoom and the speed kept, if any; the zoom no larger than fits the
// screen's free area. With nothing kept, nothing changes.
void RestoreCourseChoices();
