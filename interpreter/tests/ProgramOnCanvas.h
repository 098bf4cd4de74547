#pragma once

#include "Image.h"
#include "Interpreter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A program read, checked and, when that succeeds, ready to run on a picture of the
// course's size.
class ProgramOnCanvas {
  public:
    static constexpr int kWidth = 425;
    static constexpr int kHeight = 457;

    explicit ProgramOnCanvas(std::string_view source,
                             std::vector<PredeclaredVariable> variables = {}, RunLimits limits = {})
        : setting_{std::move(variables), kWidth, kHeight}, limits_(limits),
          checked_(CheckProgram(source, setting_)) {
        if (checked_.Ok())
            machine_ = std::make_unique<Machine>(*checked_.program, *bitmap_.Canvas(), limits);
    }

    bool Ok() const { return checked_.Ok(); }
    const std::vector<Diagnostic>& Diagnostics() const { return checked_.diagnostics; }
    // The error's message, or the first warning's; "" when there is neither.
    std::string FirstMessage() const {
        return Diagnostics().empty() ? std::string() : Diagnostics().back().message;
    }
    Machine& Run() { return *machine_; }
    // Runs one step more than the cap allows: a run that the cap fails to stop ends here
    // between two steps, and the test fails rather than waits.
    RunState RunToEnd() { return machine_->Run(limits_.maxSteps + 1); }
    TBitmap& Picture() { return bitmap_; }

  private:
    ProgramSetting setting_;
    RunLimits limits_;
    CheckedProgram checked_;
    TBitmap bitmap_{kWidth, kHeight};
    std::unique_ptr<Machine> machine_;
};
