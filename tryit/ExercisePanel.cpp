/*
 * Joins a set of exercises to the window: which code the editor holds, what the canvas starts
 * from, and whether a finished run solved the task. Almost everything reads and changes one
 * ExerciseWork reached through the form, and the chosen index there decides whether an exercise or
 * free drawing is active. Changing the item goes in two halves: leaving it stops the run and keeps
 * its code, and only then does entering another point the editor at a new file. A check is spread
 * over two calls: CheckExercise raises a flag and starts the program, and ExerciseRunEnded later
 * reads the flag, takes the canvas and has the picture compared. Solved exercises and the last
 * choice are saved as soon as they change.
 */
#include "tryit/ExercisePanel.h"

#include "Clipboard.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "FileFailure.h"
#include "Utf8Path.h"
#include "WholeFile.h"
#include "tryit/TryItFiles.h"
#include "tryit/TryItForm.h"
#include "tryit/TryItRun.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

constexpr char kBuiltinSetName[] = "vestavěné úlohy";

// The constness of the form does not reach the work behind the pointer, so a function with a const
// form can still change it. The pointer must be set before anything here is called.
ExerciseWork& Work(const TTryItForm& form) {
    return *form.Exercises;
}

// Null means free drawing, or an index outside the set. The pointer leads into the set's own
// vector, so it must not be kept across TakeSet, which replaces that vector.
const ReadyExercise* ChosenExercise(const TTryItForm& form) {
    const ExerciseWork& work = Work(form);
    if (work.chosen < 0 || work.chosen >= static_cast<int>(work.set.exercises.size()))
        return nullptr;
    return &work.set.exercises[static_cast<std::size_t>(work.chosen)];
}

std::unique_ptr<TBitmap> CopyOf(const TBitmap& picture) {
    auto copy = std::make_unique<TBitmap>(picture.Width(), picture.Height());
    copy->Assign(picture);
    return copy;
}

// "1 úloha", "3 úlohy", "5 úloh"; "1 soubor", "3 soubory", "5 souborů".
String Counted(std::size_t count, const char* one, const char* few, const char* many) {
    // Czech has three forms: 1 takes the first, 2 to 4 the second, and 0 and everything from 5 up
    // the third, so 22 also gives "22 úloh".
    return String("%1 %2").arg(count).arg(count == 1 ? one : count <= 4 && count > 0 ? few : many);
}

// The list's caption of an exercise: "Úloha 3 z 11: Popisky osy y", and that it is solved.
String ItemCaption(const ExerciseWork& work, std::size_t index) {
    const ReadyExercise& ready = work.set.exercises[index];
    const String caption = String("Úloha %1 z %2: %3")
                               .arg(index + 1)
                               .arg(work.set.exercises.size())
                               .arg(ready.exercise.title);
    // Solving is looked up by file name, not by position, so the mark stays with an exercise when
    // others are added before it.
    return work.progress->SolvedAt(ready.fileName) ? caption + " – vyřešeno" : caption;
}

void ShowList(TTryItForm& form) {
    const ExerciseWork& work = Work(form);
    // Free drawing takes item 0, which shifts the exercises by one: item = index + 1. With chosen
    // at -1 the same sum selects item 0.
    std::vector<String> items{"Volné kreslení"};
    for (std::size_t i = 0; i < work.set.exercises.size(); ++i)
        items.push_back(ItemCaption(work, i));
    form.ExerciseBox->SetItems(items);
    form.ExerciseBox->SetItemIndex(work.chosen + 1);
}

// A failed write costs only the file: the progress stays in memory, and since Save writes the
// whole of it, the next successful save catches up.
void SaveProgressQuietly(TTryItForm& form) {
    try {
        Work(form).progress->Save();
    } catch (const EFCreateError& e) {
        form.Say(
            String("Postup v úlohách se nepodařilo uložit: %1.").arg(FileFailureReason(e.Code())));
    }
}

// The comparison and the marked picture go together, because ShowLearnersPicture reads the marked
// one whenever a comparison says the pictures differ. A pending restart question lapses here too.
// The two toggles are left alone, so they hold from one check to the next.
void ForgetCheck(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    form.Checking = false;
    work.comparison.reset();
    work.marked.reset();
    work.learner.reset();
    work.restartAsked = false;
}

// The task as its paragraphs: the file's line ends within a paragraph become spaces, so that
// the text wraps at the view's width.
String Reflowed(const String& text) {
    String flowing = text;
    // The first and last characters are skipped so that both neighbours exist; a text under three
    // characters passes unchanged. "a\nb\n\nc" becomes "a b\n\nc": the single line end turns into
    // a space, while each of the pair sees the other and stays.
    for (qsizetype i = 1; i + 1 < flowing.size(); ++i)
        if (flowing[i] == '\n' && flowing[i - 1] != '\n' && flowing[i + 1] != '\n')
            flowing[i] = ' ';
    return flowing;
}

// The task below the code, and the exercise's buttons for an exercise only.
void ShowTask(TTryItForm& form) {
    const ReadyExercise* ready = ChosenExercise(form);
    const String task =
        ready ? ready->exercise.title + "\n\n" + Reflowed(ready->exercise.task)
              : String("Volné kreslení: program kreslí, co chcete, a nic se nekontroluje. Úlohu, "
                       "kterou program sám zkontroluje, vyberete v seznamu nahoře.");
    form.TaskView->SetPlainText(task);
    form.TaskView->SetAccessibleDescription(task);
    // F6 stays: in free drawing it says what to choose.
    for (TButton* button : {form.RestartExerciseButton, form.DifferencesButton, form.TargetButton,
                            form.CopyResultButton})
        button->SetEnabled(ready != nullptr);
    // Saving concerns the whole set, so it stays available in free drawing as long as the set has
    // an exercise.
    form.SaveProgressButton->SetEnabled(!Work(form).set.exercises.empty());
}

// The code of the item chosen: where it is kept, and what it starts with.
void LoadChosenCode(TTryItForm& form) {
    // The file and the start code are set before RestoreCode runs. The timer is stopped after it,
    // because a change in the editor starts that timer again.
    const ReadyExercise* ready = ChosenExercise(form);
    form.ExerciseCodeFile = ready ? Work(form).progress->CodeFile(ready->fileName) : String();
    form.ExerciseStartCode = ready ? String::fromStdString(ready->exercise.startCode) : String();
    RestoreCode(form);
    form.KeepTimer->SetEnabled(false); // what came from the file is kept already
}

// The last folder name keeps the id readable, and the hash of the full path keeps apart folders
// that share it, such as two called "ulohy" in different places. Progress is found again only
// while the path is spelled the same.
String SetFolderId(const String& folder) {
    std::uint32_t hash = 2166136261U; // FNV-1a over the folder's full name
    for (const char byte : folder.toUtf8()) {
        // Where char is signed, a byte above 127 would be negative and flip the upper 24 bits as
        // well; the cast keeps it within 0 to 255. The multiplication below wraps modulo 2^32,
        // which unsigned arithmetic defines.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619U;
    }
    return TextOf(PathOf(folder).filename()) + "-" + String::number(hash, 16);
}

// Reads a set and makes it the list's, with the progress kept in `progressFolder`.
void TakeSet(TTryItForm& form, ExerciseSet set, const String& name, const String& progressFolder) {
    // Callers with an item open must run LeaveChosenItem first, since the old progress object is
    // destroyed here. The index falls back to -1 because the old one would point at an unrelated
    // exercise of the new set.
    ExerciseWork& work = Work(form);
    work.set = std::move(set);
    work.setName = name;
    work.progress = std::make_unique<ExerciseProgress>(progressFolder);
    work.chosen = -1;
    ForgetCheck(form);
}

ExerciseSet LoadSet(const TTryItForm& form, const String& folder) {
    return LoadExerciseFolder(folder.toStdString(), form.Setting, form.CoursePictureAfter,
                              form.Limits);
}

// The files that give no exercise, each with its reason; "" when there are none.
String ProblemsTold(const ExerciseSet& set) {
    String told;
    for (const ExerciseProblem& problem : set.problems)
        told +=
            String(told.isEmpty() ? "%1 – %2" : "; %1 – %2").arg(problem.fileName, problem.reason);
    return told;
}

// Gives the item in the list, not the index in the set: the first exercise is 1. A file the set
// does not contain gives -1.
int ItemOf(const ExerciseWork& work, const String& fileName) {
    for (std::size_t i = 0; i < work.set.exercises.size(); ++i)
        if (work.set.exercises[i].fileName == fileName)
            return static_cast<int>(i) + 1;
    return -1;
}

void ShowOnSurface(TTryItForm& form, const TBitmap& picture, const String& description) {
    form.Surface->AssignPicture(picture);
    form.Surface->SetAccessibleDescription(description);
}

// The canvas after a run: the learner's picture, with the differences of the last check marked
// and the target faintly beneath, as the toggles say.
void ShowLearnersPicture(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    const ReadyExercise* ready = ChosenExercise(form);
    if (!work.learner || !ready)
        return;
    // Marks need all three: the toggle on, a check made, and a difference found. After a plain run
    // there is no comparison, so the unmarked picture is used.
    const bool marks = work.showDifferences && work.comparison && !work.comparison->Same();
    // The target is drawn into a copy, so the learner's picture stays as the run left it and
    // switching a toggle off can bring it back.
    auto shown = CopyOf(marks ? *work.marked : *work.learner);
    if (work.showTarget)
        ShowTargetFaintly(*ready->startPicture, *ready->target, *shown);
    String description = "Váš obrázek.";
    if (marks)
        description += String(" Rozdíly od zadání jsou vyznačeny purpurově: %1.")
                           .arg(Counted(static_cast<std::size_t>(work.comparison->differing),
                                        "pixel", "pixely", "pixelů"));
    if (work.showTarget)
        description += " Pod ním je slabě vidět, co má úloha nakreslit.";
    ShowOnSurface(form, *shown, description);
}

// Relies on ExerciseRunEnded: an exercise is chosen, the learner's picture is stored, and the
// machine that has just ended is still in Running. Only the Finished state leads to a comparison;
// the other ends just report.
void FinishCheck(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    const ReadyExercise& ready = *ChosenExercise(form);
    const Machine& run = *form.Running;
    const String unsolved = " Úloha není vyřešena.";
    switch (run.State()) {
    case RunState::Finished: {
        // ComparePictures receives this bitmap to put the marks in, so one must exist beforehand.
        // It is shown only if the pictures differ.
        work.marked = std::make_unique<TBitmap>(1, 1);
        work.comparison = ComparePictures(*work.learner, *ready.target, *work.marked);
        if (work.comparison->Same()) {
            work.progress->NoteSolved(ready.fileName, form.Calendar());
            SaveProgressQuietly(form);
            ShowList(form); // the exercise shown solved
            form.Say("Správně!");
        } else {
            // A message already ending in an ellipsis gets no full stop before the closing
            // sentence.
            const String told = ComparisonMessage(*work.comparison);
            form.Say(told + (told.endsWith("…") ? "" : ".") + unsolved);
        }
        ShowLearnersPicture(form);
        return;
    }
    case RunState::Failed:
        // Running out of steps arrives as Failed like any run-time error, so the step count tells
        // the two apart. For a real error, a full stop at the end of its text is cut, because the
        // message adds its own.
        if (run.StepsTaken() >= form.Limits.maxSteps)
            form.Say(String("Kontrola: program narazil na řádku %1 na nejvyšší povolený počet "
                            "kroků a byl zastaven.")
                         .arg(run.Line()) +
                     unsolved);
        else
            form.Say(String("Kontrola: chyba za běhu na řádku %1: %2.")
                         .arg(run.Line())
                         .arg(String::fromStdString(run.Error())
                                  .chopped(run.Error().ends_with('.') ? 1 : 0)) +
                     unsolved);
        return;
    case RunState::Stopped:
        form.Say(String("Kontrola přerušena: program jste zastavili na řádku %1.").arg(run.Line()) +
                 unsolved);
        return;
    case RunState::BetweenSteps:
        return;
    }
}

// A run going on is stopped, and the code of the item chosen so far kept, before the editor
// takes another's.
void LeaveChosenItem(TTryItForm& form) {
    // The flag goes down before the stop, so that a run ended by it is not judged as a check.
    form.Checking = false;
    StopLearnersProgram(form);
    // A save still waiting would fire after the editor has changed hands; it is cancelled and the
    // code kept now, while ExerciseCodeFile still names the old item's file.
    form.KeepTimer->SetEnabled(false);
    KeepCode(form);
    ForgetCheck(form);
}

// The item's code, task and start picture, with the item noted as the one chosen.
void EnterItem(TTryItForm& form, int item) {
    ExerciseWork& work = Work(form);
    const int count = static_cast<int>(work.set.exercises.size());
    // Out-of-range items are pulled in: with 11 exercises, item 20 becomes index 10, and item -1
    // becomes -1, free drawing. This comes first because every later step asks ChosenExercise.
    work.chosen = std::clamp(item, 0, count) - 1;
    form.ExerciseBox->SetItemIndex(work.chosen + 1);
    const ReadyExercise* ready = ChosenExercise(form);
    // An empty name records that free drawing was chosen, which is different from nothing having
    // been chosen yet.
    work.progress->NoteChosen(ready ? ready->fileName : String());
    SaveProgressQuietly(form);
    LoadChosenCode(form);
    ShowTask(form);
    ShowChosenStart(form);
}

} // namespace

void StartExercises(TTryItForm& form) {
    ExerciseSet set;
    if (!form.ExercisesFolder.isEmpty())
        set = LoadSet(form, form.ExercisesFolder);
    // Gathered now, because the set is moved away on the next line.
    const String problems = ProblemsTold(set);
    TakeSet(form, std::move(set), kBuiltinSetName, ProgramDataFolder() + "/ulohy");
    ExerciseWork& work = Work(form);
    const auto& chosen = work.progress->Chosen();
    int item = work.set.exercises.empty() ? 0 : 1;
    // A remembered file that is no longer in the set gives -1 from ItemOf, which max turns into 0,
    // free drawing.
    if (chosen)
        item = chosen->isEmpty() ? 0 : std::max(0, ItemOf(work, *chosen));
    else if (std::filesystem::exists(PathOf(form.KeptCodeFile)))
        item = 0; // free drawing's code from before the exercises came
    // Set directly and not through EnterItem, so that merely opening the window does not record a
    // choice or write the progress file. The start picture is left to ShowChosenStart.
    work.chosen = item - 1;
    ShowList(form);
    ShowTask(form);
    LoadChosenCode(form);
    if (!problems.isEmpty())
        form.Say("Některé vestavěné úlohy nejde použít: " + problems + ".");
}

void ShowChosenStart(TTryItForm& form) {
    const ReadyExercise* ready = ChosenExercise(form);
    if (!ready) {
        StartFromCoursePicture(form);
        return;
    }
    StopLearnersProgram(form);
    // A copy, so the exercise keeps its own start picture for later checks and for drawing the
    // target over.
    form.StartingPicture = CopyOf(*ready->startPicture);
    form.StartingDescription = ready->exercise.startLesson == 0
                                   ? String("Výchozí obrázek úlohy: čistá bílá plocha s rámečkem.")
                                   : String("Výchozí obrázek úlohy: obrázek kurzu po lekci %1.")
                                         .arg(ready->exercise.startLesson);
    ShowOnSurface(form, *form.StartingPicture, form.StartingDescription);
    form.Say(String("Úloha %1 z %2: %3. Zadání je dole, F6 řešení zkontroluje.")
                 .arg(Work(form).chosen + 1)
                 .arg(Work(form).set.exercises.size())
                 .arg(ready->exercise.title));
}

// The order matters: entering first would redirect the code file, and the old item's code would be
// kept under the new item's name.
void ChooseExercise(TTryItForm& form, int item) {
    LeaveChosenItem(form);
    EnterItem(form, item);
}

void CheckExercise(TTryItForm& form) {
    const ReadyExercise* ready = ChosenExercise(form);
    if (!ready) {
        form.Say("Volné kreslení se nekontroluje: vyberte v seznamu úlohu.");
        return;
    }
    StopLearnersProgram(form);
    // Must precede raising the flag below, since ForgetCheck lowers it.
    ForgetCheck(form);
    // The check starts from the exercise's own picture, whatever the form was set to start from
    // before.
    form.StartingPicture = CopyOf(*ready->startPicture);
    form.Checking = true;
    RunLearnersProgram(form);
    // With no run there is no end to lower the flag, and a later run would be taken for a check.
    if (!form.Running) // it did not compile: the message says where
        form.Checking = false;
}

void RestartExercise(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    const ReadyExercise* ready = ChosenExercise(form);
    if (!ready)
        return;
    // The first press only arms the question. ForgetCheck disarms it, so a finished run, a check
    // or a change of item in between means asking again.
    if (!work.restartAsked) {
        work.restartAsked = true;
        form.Say("Opravdu začít znovu? Kód v editoru se nahradí výchozím kódem úlohy. Potvrďte "
                 "to dalším stiskem tlačítka „Začít znovu“.");
        return;
    }
    StopLearnersProgram(form);
    ForgetCheck(form);
    form.Editor->SetText(String::fromStdString(ready->exercise.startCode));
    // Kept at once, replacing the learner's stored code; the timer that the new text started then
    // has nothing left to do.
    KeepCode(form);
    form.KeepTimer->SetEnabled(false);
    ShowChosenStart(form);
    form.Say("V editoru je znovu výchozí kód úlohy.");
}

void ToggleDifferences(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    work.showDifferences = !work.showDifferences;
    form.DifferencesButton->SetDown(work.showDifferences);
    ShowLearnersPicture(form);
}

void ToggleTarget(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    work.showTarget = !work.showTarget;
    form.TargetButton->SetDown(work.showTarget);
    // Before any run the picture on the canvas stands in for the learner's, so the target can be
    // shown over it. Once one is stored the canvas is not read here, as it may already hold the
    // target or the marks.
    if (!work.learner && form.Surface->Picture())
        work.learner = CopyOf(*form.Surface->Picture());
    ShowLearnersPicture(form);
}

void CopyCheckResult(TTryItForm& form) {
    const ReadyExercise* ready = ChosenExercise(form);
    if (!ready)
        return;
    const ExerciseWork& work = Work(form);
    // The line tells the recorded progress, not the last check: an exercise solved once stays
    // solved here even if a later attempt fails.
    const String line = ResultLine(work.chosen + 1, work.progress->SolvedAt(ready->fileName));
    Clipboard().SetText(line);
    form.Say(String("Ve schránce je řádek „%1“.").arg(line));
}

void SaveExerciseProgress(TTryItForm& form) {
    const ExerciseWork& work = Work(form);
    // The empty set is tested first, so the dialog does not open when there is nothing to save.
    if (work.set.exercises.empty() || !form.ProgressDialog->Execute())
        return;
    std::vector<ExerciseOutcome> outcomes;
    for (const ReadyExercise& ready : work.set.exercises)
        outcomes.push_back({ready.exercise.title, work.progress->SolvedAt(ready.fileName)});
    const String fileName = form.ProgressDialog->FileName;
    try {
        WriteWholeFile(fileName, ProgressReport(work.setName, outcomes).toUtf8());
        form.Say(String("Postup v úlohách je uložen v souboru „%1“.").arg(fileName));
    } catch (const EFCreateError& e) {
        form.Say(String("Postup se nepodařilo uložit do souboru „%1“: %2.")
                     .arg(fileName, FileFailureReason(e.Code())));
    }
}

void OpenExerciseSet(TTryItForm& form) {
    if (!form.ExerciseSetDialog->Execute())
        return;
    const String folder = TextOf(PathOf(form.ExerciseSetDialog->FileName).parent_path());
    // The new set is read into a local and tested before anything is given up, so a folder without
    // a usable exercise leaves the current set, code and picture as they were.
    ExerciseSet set = LoadSet(form, folder);
    const String problems = ProblemsTold(set);
    const std::size_t read = set.exercises.size();
    if (read == 0) {
        form.Say(String("Ve složce „%1“ není žádná úloha, kterou jde použít%2.")
                     .arg(folder, problems.isEmpty() ? "" : ": " + problems));
        return;
    }
    // Counted before the move below, like the number of exercises above.
    const std::size_t unusable = set.problems.size();
    // Leaving comes before TakeSet, while the old item's code file is still the current one.
    // EnterItem can then take item 1 because the set is known not to be empty.
    LeaveChosenItem(form);
    TakeSet(form, std::move(set), folder, ProgramDataFolder() + "/sady/" + SetFolderId(folder));
    ShowList(form);
    EnterItem(form, 1);
    String told = String("Sada úloh ze složky „%1“: %2.")
                      .arg(folder, Counted(read, "úloha", "úlohy", "úloh"));
    if (!problems.isEmpty())
        told += String(" Nepoužité soubory (%1): %2.").arg(unusable).arg(problems);
    form.Say(told);
}

void ExerciseRunEnded(TTryItForm& form) {
    ExerciseWork& work = Work(form);
    if (!ChosenExercise(form) || !form.Surface->Picture())
        return;
    // Read before ForgetCheck clears it. The learner's picture is likewise stored after that call,
    // which would otherwise drop it.
    const bool wasCheck = form.Checking;
    ForgetCheck(form);
    work.learner = CopyOf(*form.Surface->Picture());
    if (wasCheck) {
        FinishCheck(form);
        return;
    }
    // A plain run has no marks to show, so the canvas needs redrawing only when the target is to
    // appear with it.
    if (work.showTarget)
        ShowLearnersPicture(form);
}
