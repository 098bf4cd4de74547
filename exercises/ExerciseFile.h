#pragma once

#include "StringType.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// One exercise as its file gives it. The file is plain UTF-8 text in sections, each opened
// by a header at a line's start (README.md shows an example):
//   Název: the title, on the header's line
//   Start: "čistá plocha", or "po lekci n" (n from 1 to 6): the picture the program starts on
//   Zadání: the task, on the lines that follow
//   Kód: the code that the editor starts with (may be left out)
//   Řešení: the solution, never shown; its picture is what the learner must draw
struct Exercise {
    String title;
    String task;
    int startLesson = 0;   // 0: the clean framed surface; 1–6: the course after that lesson
    std::string startCode; // UTF-8, as the interpreter reads it
    std::string solution;
};

// The largest exercise file read, in bytes.
inline constexpr std::size_t kLargestExerciseFile = std::size_t{64} * 1024;

// The start code of an exercise file without a "Kód:" section.
inline constexpr char kDefaultStartCode[] = "TCanvas* canvas = Image1->Canvas();\n";

// The exercise that a file's bytes hold, or the Czech reason why they hold none.
std::variant<Exercise, String> ParseExercise(std::string_view bytes);
