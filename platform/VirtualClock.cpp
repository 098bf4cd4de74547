/*
 * Runs pending wake-ups by hand, setting the time for each first.
 */
#include "VirtualClock.h"

#include <algorithm>

void VirtualClock::Advance(Time by) {
    const Time target = now_ + by;
    while (wakeUpAt_ && *wakeUpAt_ <= target) {
        now_ = std::max(now_, *wakeUpAt_);
        // Cleared before the call, so a request made inside WakeUp() survives.
        wakeUpAt_.reset();
        WakeUp();
    }
    now_ = std::max(now_, target);
}

bool VirtualClock::RunNextWakeUp() {
    if (!wakeUpAt_)
        return false;
    now_ = std::max(now_, *wakeUpAt_);
    wakeUpAt_.reset();
    WakeUp();
    return true;
}
