/*
 * Starts the program on a clock moved by hand, and ends it with the module-level variables reset.
 */
#include "ProgramOnVirtualClock.h"

#include "app/Program.h"
#include "app/ProgramState.h"

namespace {

class SilentReporter : public ErrorReporter {
  public:
    void Report(const String&, const String&) override {}
};

} // namespace

ProgramOnVirtualClock::ProgramOnVirtualClock(std::unique_ptr<ErrorReporter> reporter,
                                             const String& programPath) {
    if (!reporter)
        reporter = std::make_unique<SilentReporter>();
    ResetProgramState();
    auto clock = std::make_unique<VirtualClock>();
    // Taken before the clock is moved into the application, which then owns it; valid while
    // application_ lives.
    clock_ = clock.get();
    application_ =
        std::make_unique<TApplication>(std::move(clock), std::move(reporter), programPath);
    StartProgram(*application_);
}

ProgramOnVirtualClock::~ProgramOnVirtualClock() {
    // Ended first, so the reset does not null the form pointers under a living application.
    application_.reset();
    ResetProgramState();
}
