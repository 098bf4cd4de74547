#include "Timer.h"

#include "Exceptions.h"

#include <algorithm>

namespace {

Clock::Time EffectiveInterval(unsigned interval) {
    return std::max<Clock::Time>(std::chrono::milliseconds(interval),
                                 TimerScheduler::kMinimumInterval);
}

} // namespace

TTimer::TTimer(TimerScheduler& scheduler) : scheduler_(scheduler) {
    scheduler_.Add(*this);
}

TTimer::~TTimer() {
    scheduler_.Remove(*this);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Rearm();
}

void TTimer::SetInterval(unsigned milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Rearm();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    Rearm();
}

void TTimer::Rearm() {
    scheduler_.Disarm(*this);
    if (ShouldBeArmed())
        scheduler_.Arm(*this);
}

TimerScheduler::TimerScheduler(Clock& clock, Dispatcher dispatch)
    : clock_(clock), dispatch_(std::move(dispatch)) {
    clock_.SetWakeUpHandler([this] { RunDueTick(); });
}

TimerScheduler::~TimerScheduler() {
    clock_.SetWakeUpHandler(nullptr);
    clock_.RequestWakeUp(std::nullopt);
}

void TimerScheduler::Add(TTimer& timer) {
    timers_.push_back(&timer);
}

void TimerScheduler::Remove(TTimer& timer) {
    Disarm(timer);
    std::erase(timers_, &timer);
}

void TimerScheduler::Arm(TTimer& timer) {
    const auto armedCount = std::ranges::count_if(timers_, [](TTimer* t) { return t->armed_; });
    if (static_cast<std::size_t>(armedCount) >= capacity_)
        throw EOutOfResources("Not enough timers available");
    timer.armed_ = true;
    timer.due_ = clock_.Now() + EffectiveInterval(timer.interval_);
    timer.armOrder_ = nextArmOrder_++;
    RequestNextWakeUp();
}

void TimerScheduler::Disarm(TTimer& timer) {
    if (!timer.armed_)
        return;
    timer.armed_ = false;
    RequestNextWakeUp();
}

TTimer* TimerScheduler::EarliestArmed() const {
    TTimer* earliest = nullptr;
    for (TTimer* t : timers_) {
        if (!t->armed_)
            continue;
        if (!earliest || t->due_ < earliest->due_ ||
            (t->due_ == earliest->due_ && t->armOrder_ < earliest->armOrder_))
            earliest = t;
    }
    return earliest;
}

void TimerScheduler::RequestNextWakeUp() {
    if (inTick_ || openModalSections_ > 0)
        return; // the running tick, or the last modal section, asks once it has ended
    const TTimer* next = EarliestArmed();
    clock_.RequestWakeUp(next ? std::optional(next->due_) : std::nullopt);
}

// Runs one tick, the earliest that is due, so that the event loop can deal with input
// and repaints before the next one. Ticks never pile up: a timer that fell behind moves
// its next tick to the first multiple of its interval still ahead.
void TimerScheduler::RunDueTick() {
    if (inTick_ || openModalSections_ > 0)
        return;
    TTimer* timer = EarliestArmed();
    const Clock::Time now = clock_.Now();
    if (timer && timer->due_ <= now) {
        const Clock::Time interval = EffectiveInterval(timer->interval_);
        const auto periodsPassed = (now - timer->due_) / interval + 1;
        timer->due_ += interval * periodsPassed;
        inTick_ = true;
        TNotifyEvent handler = timer->onTimer_; // the handler may rebind itself
        dispatch_([&] { handler(timer); });
        inTick_ = false;
    }
    RequestNextWakeUp();
}

TimerScheduler::ModalSection::ModalSection(TimerScheduler& scheduler) : scheduler_(scheduler) {
    ++scheduler_.openModalSections_;
}

TimerScheduler::ModalSection::~ModalSection() {
    --scheduler_.openModalSections_;
    scheduler_.RequestNextWakeUp();
}
