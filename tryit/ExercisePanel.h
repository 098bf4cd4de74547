#pragma once

#include "Image.h"
#include "StringType.h"
#include "exercises/ExerciseSet.h"
#include "exercises/PictureComparison.h"
#include "tryit/ExerciseProgress.h"

#include <memory>
#include <optional>

class TTryItForm;

// The exercises of the try-it window: the set read, what the learner has done in it, the item
// chosen and the last check.
struct ExerciseWork {
    ExerciseSet set;
    String setName; // "vestavěné úlohy", or the folder the teacher opened
    std::unique_ptr<ExerciseProgress> progress;
    int chosen = -1; // the exercise's index in the set; -1 for free drawing
    bool restartAsked = false;
    bool showDifferences = true;
    bool showTarget = false;
    std::unique_ptr<TBitmap> learner; // the picture the last run left
    std::unique_ptr<TBitmap> marked;  // the same with the differences of the last check
    std::optional<PictureComparison> comparison;
};

// The first opening: the built-in exercises read, and the item chosen last put back; with none
// chosen yet, free drawing when its code was kept from before, else the first exercise.
void StartExercises(TTryItForm& form);
// What a run starts from when the window opens anew: the chosen exercise's start picture, or
// for free drawing a copy of the course's picture.
void ShowChosenStart(TTryItForm& form);
// Chooses item `item` of the list (0: free drawing): a run going on is stopped first, the code
// of the item left is kept, and the chosen one's code, task and start picture come.
void ChooseExercise(TTryItForm& form, int item);
// F6: runs the learner's code at once from the exercise's start picture and compares the
// picture it leaves with the target; only a run to its end can solve the exercise.
void CheckExercise(TTryItForm& form);
// Puts the exercise's start code back: the first press asks, the second does it.
void RestartExercise(TTryItForm& form);
void ToggleDifferences(TTryItForm& form);
void ToggleTarget(TTryItForm& form);
// The result as a line of text on the clipboard, and the whole progress saved as a text file.
void CopyCheckResult(TTryItForm& form);
void SaveExerciseProgress(TTryItForm& form);
// A folder of exercise files, chosen by one of its files: its exercises replace the list.
void OpenExerciseSet(TTryItForm& form);
// A run has ended: a check compares, any run's picture is kept for the toggles.
void ExerciseRunEnded(TTryItForm& form);
