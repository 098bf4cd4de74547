#pragma once

#include "Interpreter.h"

#include <vector>

// The lesson variables with the values that the course's start gives them, as a program
// from the lessons finds them.
inline std::vector<PredeclaredVariable> CourseVariables() {
    return {{"TickIndex", 0},    {"OriginX", 40},   {"OriginY", 228},     {"TimerInterval", 100},
            {"LessonNumber", 0}, {"LessonStep", 0}, {"XAxisLength", 360}, {"XTickStep", 30},
            {"YAxisRange", 400}, {"YTickStep", 20}, {"Angle", 0.0},       {"CurveValue", 0.0}};
}
