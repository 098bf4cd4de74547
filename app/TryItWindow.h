#pragma once

#include "lessons/LessonState.h"
#include "tryit/TryItForm.h"

// The lesson variables as the window's creation left them: the values a learner's program
// finds them at.
extern TLessonState LessonStartValues;
void NoteLessonStartValues();

// What the learner's program runs in: the lesson variables at their start values, and
// the course surface's size.
ProgramSetting LearnersProgramSetting();

// Opens the try-it window (Ctrl+E, the surface's menu, the strip's button), making it the
// first time, with the code kept in the program's data folder.
void OpenTryItWindow();
