#include "tryit/TryItRun.h"

#include "exercises/ProgramRun.h"
#include "tryit/TryItFiles.h"
#include "tryit/TryItForm.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

// A tick gives the run this long at most, so that both windows keep answering input.
constexpr auto kTickBudget = std::chrono::milliseconds(20);
// Steps that draw nothing between two looks at the budget; a step that draws (a long text,
// a large rectangle can take milliseconds) is followed by a look of its own.
constexpr std::int64_t kStepsBetweenLooks = 500;

RunPace ChosenPace(const TTryItForm& form) {
    if (form.Checking)
        return RunPace::AtOnce; // a check runs to its end by itself
    return static_cast<RunPace>(form.SpeedBox->ItemIndex());
}

bool Going(const TTryItForm& form) {
    return form.Running && form.Running->State() == RunState::BetweenSteps;
}

String Utf8(const std::string& text) {
    return String::fromStdString(text);
}

String JoinedLines(const std::vector<String>& lines) {
    String joined;
    for (const String& line : lines)
        joined += (joined.isEmpty() ? "" : "; ") + line;
    return joined;
}

void ShowStartingPicture(TTryItForm& form, const String& description) {
    form.StartingDescription = description;
    form.Surface->AssignPicture(*form.StartingPicture);
    form.Surface->SetAccessibleDescription(description);
}

// The look inside: the variables where the run stands, as declarations read, and the same
// lines told to a screen reader at once.
void ShowVariables(TTryItForm& form) {
    std::vector<String> lines;
    for (const ShownVariable& variable : form.Running->Variables()) {
        std::string line = variable.type;
        line.append(" ").append(variable.name).append(" = ").append(variable.value);
        lines.push_back(Utf8(line));
    }
    form.VariablesList->SetItems(lines);
    form.VariablesList->SetAccessibleDescription(lines.empty() ? String("Žádné proměnné.")
                                                               : JoinedLines(lines));
}

// While the run goes on by itself, the values change too fast to be read: the list is empty.
void HideVariables(TTryItForm& form) {
    form.VariablesList->SetItems({});
    form.VariablesList->SetAccessibleDescription("");
}

void EndRun(TTryItForm& form) {
    form.RunTimer->SetEnabled(false);
    if (Going(form))
        form.Running->Stop();
}

// What the run says once it is over, and the line it ended on.
void TellEnd(TTryItForm& form) {
    form.RunTimer->SetEnabled(false);
    const Machine& run = *form.Running;
    switch (run.State()) {
    case RunState::Finished:
        form.Editor->MarkLine(0);
        form.Say("Hotovo: program doběhl do konce.");
        break;
    case RunState::Failed:
        form.Editor->MarkLine(run.Line());
        form.Say(String("Chyba za běhu na řádku %1: %2").arg(run.Line()).arg(Utf8(run.Error())));
        break;
    case RunState::Stopped:
        form.Editor->MarkLine(run.Line());
        form.Say(String("Program zastaven na řádku %1.").arg(run.Line()));
        break;
    case RunState::BetweenSteps:
        break;
    }
    ShowVariables(form);
    form.Surface->SetAccessibleDescription(run.Drawings() > 0 ? form.StartingDescription +
                                                                    " Přes to kreslil váš program."
                                                              : form.StartingDescription);
    if (form.OnRunEnd)
        form.OnRunEnd();
}

void ShowProgress(TTryItForm& form) {
    if (Going(form))
        form.Editor->MarkLine(form.Running->Line());
    else
        TellEnd(form);
}

// Reads and checks the program and sets a run up on the starting picture; an error is
// shown at its place instead, and nothing is drawn.
bool BeginRun(TTryItForm& form) {
    EndRun(form);
    form.Running.reset();
    HideVariables(form);
    KeepCode(form);
    form.Checked = std::make_unique<CheckedProgram>(
        CheckProgram(form.Editor->Text().toStdString(), form.Setting));
    const CheckedProgram& checked = *form.Checked;
    if (!checked.Ok()) {
        const Diagnostic& error = checked.diagnostics.back();
        form.Editor->MarkLine(error.at.line);
        form.Editor->PlaceCaret(error.at.line, error.at.column);
        form.Editor->SetFocus();
        form.Say(String("Chyba na řádku %1, sloupec %2: %3")
                     .arg(error.at.line)
                     .arg(error.at.column)
                     .arg(Utf8(error.message)));
        return false;
    }
    form.Surface->AssignPicture(*form.StartingPicture);
    form.Running =
        std::make_unique<Machine>(*checked.program, *form.Surface->Canvas(), form.Limits);
    if (checked.diagnostics.empty()) {
        form.Say("Program běží… (Esc ho zastaví)");
    } else {
        const Diagnostic& warning = checked.diagnostics.front();
        form.Say(
            String("Upozornění na řádku %1: %2").arg(warning.at.line).arg(Utf8(warning.message)));
    }
    return true;
}

// Runs steps until `enough` says so, the run ends or the tick's time is up, looked at on
// the window's slice clock after each step that draws and every kStepsBetweenLooks steps.
template <class Enough> void RunSlices(TTryItForm& form, Enough enough) {
    Machine& run = *form.Running;
    const Clock::Time start = form.SliceClock();
    std::int64_t drawings = run.Drawings();
    for (std::int64_t steps = 1;; ++steps) {
        run.Step();
        if (!Going(form) || enough())
            return;
        const bool drew = run.Drawings() != drawings;
        drawings = run.Drawings();
        if ((drew || steps % kStepsBetweenLooks == 0) && form.SliceClock() - start >= kTickBudget)
            return;
    }
}

// A run set up stepwise waits at its first line for F8.
void WaitForSteps(TTryItForm& form) {
    form.Editor->MarkLine(form.Running->Line());
    ShowVariables(form);
    form.Say("Krokování: každý stisk F8 provede další krok, Esc program zastaví.");
}

} // namespace

void OpenTryIt(TTryItForm& form) {
    if (!form.Visible()) {
        if (!form.CodeRestored) {
            if (form.OnFirstOpening)
                form.OnFirstOpening();
            else
                RestoreCode(form);
            form.CodeRestored = true;
        }
        if (form.OnOpening)
            form.OnOpening();
        else
            StartFromCoursePicture(form);
    }
    form.ShowActive();
    form.Editor->SetFocus();
}

void RunLearnersProgram(TTryItForm& form) {
    if (!BeginRun(form))
        return;
    if (ChosenPace(form) == RunPace::Stepwise) {
        WaitForSteps(form);
        return;
    }
    RunTick(form); // the first steps at once, the rest on the timer
    if (Going(form))
        form.RunTimer->SetEnabled(true);
}

void StopLearnersProgram(TTryItForm& form) {
    if (!Going(form))
        return;
    EndRun(form);
    TellEnd(form);
}

void StepLearnersProgram(TTryItForm& form) {
    if (!Going(form)) {
        if (BeginRun(form))
            WaitForSteps(form);
        return;
    }
    if (form.RunTimer->Enabled()) {
        form.RunTimer->SetEnabled(false); // running by itself: F8 pauses it first
        ShowProgress(form);
        ShowVariables(form);
        return;
    }
    form.Running->Step();
    ShowProgress(form);
    if (Going(form))
        ShowVariables(form); // an ended run has shown them as it ended
}

void ApplyRunPace(TTryItForm& form) {
    if (!Going(form))
        return;
    const bool byItself = ChosenPace(form) != RunPace::Stepwise;
    form.RunTimer->SetEnabled(byItself);
    if (byItself)
        HideVariables(form);
    else
        ShowVariables(form);
}

void RunTick(TTryItForm& form) {
    if (!Going(form)) {
        form.RunTimer->SetEnabled(false);
        return;
    }
    const Machine& run = *form.Running;
    if (ChosenPace(form) == RunPace::DrawingEvery10Ms) {
        const std::int64_t drawn = run.Drawings();
        RunSlices(form, [&] { return run.Drawings() > drawn; });
    } else if (ChosenPace(form) == RunPace::AtOnce) {
        RunSlices(form, [] { return false; });
    }
    ShowProgress(form);
}

void StartFromCleanSurface(TTryItForm& form) {
    EndRun(form);
    form.StartingPicture = CleanSurface(form.Setting);
    ShowStartingPicture(form, "Čistá bílá plocha s rámečkem.");
    form.Say("Program bude kreslit na čistou plochu.");
}

void StartFromCoursePicture(TTryItForm& form) {
    EndRun(form);
    const TBitmap* course = form.CoursePicture ? form.CoursePicture() : nullptr;
    if (!course) {
        StartFromCleanSurface(form);
        return;
    }
    form.StartingPicture = std::make_unique<TBitmap>(course->Width(), course->Height());
    form.StartingPicture->Assign(*course);
    const String told = form.CoursePictureDescription ? form.CoursePictureDescription() : "";
    ShowStartingPicture(form, ("Kopie obrázku z kurzu. " + told).trimmed());
    form.Say("Program bude kreslit přes obrázek z kurzu.");
}

void CloseTryIt(TTryItForm& form) {
    StopLearnersProgram(form);
    form.KeepTimer->SetEnabled(false);
    KeepCode(form);
}
