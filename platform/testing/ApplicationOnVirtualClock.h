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
        : application_(std::make_unique<VirtualClock>(),
                       std::make_unique<RecordingReporter>(reports), programPath) {}

    TApplication& Application() { return application_; }

  private:
    TApplication application_;
};
