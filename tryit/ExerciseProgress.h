#pragma once

#include "LocalTime.h"
#include "StringType.h"

#include <map>
#include <optional>
#include <vector>

// What the learner has done in one set of exercises, kept in a folder of the program's data:
// each exercise's code in "<file name without .txt>.cpp", and in "postup.txt" the item last
// chosen and the exercises solved, each with the moment it was first solved. A file that
// cannot be read counts as nothing done yet.
class ExerciseProgress {
  public:
    explicit ExerciseProgress(String folder);

    const String& Folder() const { return folder_; }
    // Where the code of the exercise from `exerciseFile` is kept.
    String CodeFile(const String& exerciseFile) const;
    // The exercise file chosen last; "" for free drawing; nullopt while nothing was chosen.
    const std::optional<String>& Chosen() const { return chosen_; }
    void NoteChosen(const String& exerciseFile) { chosen_ = exerciseFile; }
    std::optional<LocalMoment> SolvedAt(const String& exerciseFile) const;
    // The first solving counts: solving it again changes nothing.
    void NoteSolved(const String& exerciseFile, LocalMoment when);
    // Writes "postup.txt", under a temporary name first; throws EFCreateError.
    void Save() const;

  private:
    String folder_;
    std::optional<String> chosen_;
    std::map<String, LocalMoment> solved_;
};

// "16. 12. 2026 10:42"
String MomentText(LocalMoment moment);
// The line a learner hands in for exercise number `number` (from 1):
// "Úloha 3 – vyřešeno 16. 12. 2026 10:42", or "Úloha 3 – nevyřešeno".
String ResultLine(int number, const std::optional<LocalMoment>& solved);

// One exercise of a set as the progress file for the teacher lists it.
struct ExerciseOutcome {
    String title;
    std::optional<LocalMoment> solved;
};
// The whole progress as a small text file: a heading, which set, a line per exercise in the
// order of the list, and how many are solved.
String ProgressReport(const String& setName, const std::vector<ExerciseOutcome>& outcomes);
