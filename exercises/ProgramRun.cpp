#include "exercises/ProgramRun.h"

#include "Font.h"

std::unique_ptr<TBitmap> CleanSurface(const ProgramSetting& setting) {
    auto picture = std::make_unique<TBitmap>(setting.imageWidth, setting.imageHeight);
    picture->Canvas()->Rectangle(0, 0, setting.imageWidth, setting.imageHeight);
    return picture;
}

ProgramOutcome RunOnPicture(std::string_view source, const ProgramSetting& setting,
                            const TBitmap& start, RunLimits limits) {
    ProgramOutcome outcome;
    const CheckedProgram checked = CheckProgram(source, setting);
    if (!checked.Ok()) {
        const Diagnostic& error = checked.diagnostics.back();
        outcome.failure = String("chyba na řádku %1, sloupec %2: %3")
                              .arg(error.at.line)
                              .arg(error.at.column)
                              .arg(String::fromStdString(error.message));
        return outcome;
    }
    outcome.picture = std::make_unique<TBitmap>(start.Width(), start.Height());
    outcome.picture->Assign(start);
    // The pen, brush and font of the try-it window's canvas when a run starts.
    outcome.picture->Canvas()->Font = DefaultCanvasFont();
    Machine run(*checked.program, *outcome.picture->Canvas(), limits);
    // One step more than the cap allows: the machine's own cap ends every run before that.
    if (run.Run(limits.maxSteps + 1) != RunState::Finished)
        outcome.failure = String("chyba za běhu na řádku %1: %2")
                              .arg(run.Line())
                              .arg(String::fromStdString(run.Error()));
    return outcome;
}
