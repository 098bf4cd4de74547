#pragma once

#include "Application.h"
#include "RecordingReporter.h"
#include "VirtualClock.h"

#include <memory>
#include <vector>

// An application object on a virtual clock that keeps its error reports instead of
// showing them: the host of the forms in the platform's own tests.
class ApplicationOnVirtualClock {
  public:
    std::vector<ShownReport> reports;

    explicit ApplicationOnVirtualClock(const QString& programPath = "/usr/bin/kresleni-grafu")
        : ApplicationOnVirtualClock(std::make_unique<VirtualClock>(), programPath) {}

    TApplication& Application() { return application_; }
    VirtualClock& Clock() { return clock_; }

  private:
    ApplicationOnVirtualClock(std::unique_ptr<VirtualClock> clock, const QString& programPath)
        : clock_(*clock), application_(std::move(clock),
                                       std::make_unique<RecordingReporter>(reports), programPath) {}

    VirtualClock& clock_;
    TApplication application_;
};
