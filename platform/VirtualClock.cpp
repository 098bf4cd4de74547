#include "VirtualClock.h"

#include <algorithm>

void VirtualClock::Advance(std::chrono::milliseconds by) {
    const Time target = now_ + by;
    while (wakeUpAt_ && *wakeUpAt_ <= target) {
        now_ = std::max(now_, *wakeUpAt_);
        wakeUpAt_.reset();
        WakeUp();
    }
    now_ = std::max(now_, target);
}
