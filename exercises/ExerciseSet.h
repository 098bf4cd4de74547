#pragma once

#include "Image.h"
#include "StringType.h"
#include "exercises/ExerciseFile.h"
#include "interpreter/Interpreter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// An exercise ready to be worked: its file's contents, the picture it starts from and the
// picture its solution draws there, which the learner's must equal.
struct ReadyExercise {
    String fileName; // without its folder
    Exercise exercise;
    std::unique_ptr<TBitmap> startPicture;
    std::unique_ptr<TBitmap> target;
};

// A file that gives no exercise, and why, in Czech.
struct ExerciseProblem {
    String fileName;
    String reason;
};

struct ExerciseSet {
    std::vector<ReadyExercise> exercises; // in the order of their files' names
    std::vector<ExerciseProblem> problems;
};

// The course's picture after lesson n (1 to 6), or nullptr when there is none to be had.
using CoursePictures = std::function<const TBitmap*(int lesson)>;

// The exercise in `bytes` made ready: read, its start picture found and its solution run
// there once. It must finish within `limits` and change the picture; else the reason is given.
std::variant<ReadyExercise, String> PrepareExercise(std::string_view bytes,
                                                    const ProgramSetting& setting,
                                                    const CoursePictures& coursePictures,
                                                    RunLimits limits = {});

// Every "*.txt" file of a folder (named in UTF-8) made ready, in the order of their names; a
// file that gives no exercise is listed with its reason and the rest are read all the same. A
// folder that cannot be read gives an empty set.
ExerciseSet LoadExerciseFolder(const std::string& folder, const ProgramSetting& setting,
                               const CoursePictures& coursePictures, RunLimits limits = {});
