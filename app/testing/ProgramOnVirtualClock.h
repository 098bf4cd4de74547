#pragma once

#include "Application.h"
#include "ErrorReport.h"
#include "StringType.h"
#include "VirtualClock.h"

#include <chrono>
#include <memory>

// The whole program started as main starts it (StartProgram), on a virtual clock, with
// every module-level variable reset before and after: what the course tests and the
// benchmarks run. Its error reports go to `reporter`; by default they are dropped.
class ProgramOnVirtualClock {
  public:
    explicit ProgramOnVirtualClock(std::unique_ptr<ErrorReporter> reporter = nullptr,
                                   const String& programPath = "/usr/bin/kresleni-grafu");
    ProgramOnVirtualClock(const ProgramOnVirtualClock&) = delete;
    ProgramOnVirtualClock& operator=(const ProgramOnVirtualClock&) = delete;
    ~ProgramOnVirtualClock();

    VirtualClock& Clock() { return *clock_; }
    TApplication& Application() { return *application_; }
    void Advance(int milliseconds) { clock_->Advance(std::chrono::milliseconds(milliseconds)); }
    int NowMs() const {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(clock_->Now()).count());
    }

  private:
    VirtualClock* clock_ = nullptr;
    std::unique_ptr<TApplication> application_;
};
