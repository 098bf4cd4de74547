#pragma once

#include "Clock.h"

// A clock that stands still until it is advanced. Advancing runs every wake-up that
// falls due on the way, in time order, each with Now() equal to its own time.
class VirtualClock : public Clock {
  public:
    Time Now() const override { return now_; }
    void RequestWakeUp(std::optional<Time> at) override { wakeUpAt_ = at; }

    void Advance(Time by);
    // Moves the time on to the pending wake-up and runs it alone: one tick of the timers'
    // scheduler. Returns false when no wake-up is pending.
    bool RunNextWakeUp();
    // Moves the time on without running anything, as a long handler would.
    void Spend(Time by) { now_ += by; }
    std::optional<Time> PendingWakeUp() const { return wakeUpAt_; }

  private:
    Time now_{0};
    std::optional<Time> wakeUpAt_;
};
