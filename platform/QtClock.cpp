#include "QtClock.h"

#include <algorithm>

QtClock::QtClock() {
    elapsed_.start();
    wakeUpTimer_.setSingleShot(true);
    // Coarse timers may fire up to 5 % early; a tick must never come before its time.
    wakeUpTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUpTimer_, &QTimer::timeout, [this] { WakeUp(); });
}

Clock::Time QtClock::Now() const {
    return std::chrono::duration_cast<Time>(std::chrono::nanoseconds(elapsed_.nsecsElapsed()));
}

void QtClock::RequestWakeUp(std::optional<Time> at) {
    if (!at) {
        wakeUpTimer_.stop();
        return;
    }
    const auto remaining = std::max(Time{0}, *at - Now());
    // Round up: waking a little late is harmless, waking early only costs another round.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(remaining);
    wakeUpTimer_.start(static_cast<int>(std::min<std::int64_t>(ms.count(), 1 << 30)));
}
