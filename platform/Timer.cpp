/*
 * Runs periodic timers off one wake-up handler of the clock. Arming, disarming and changes to a
 * pace lead to RequestNextWakeUp, which asks for the earliest due time; RunDueTick then runs at
 * most one tick and asks again. A timer's due_ is kept in its own time, the clock's or its pace's,
 * and is converted only to compare timers across paces. A pace works out its time from an anchor,
 * a pair of matching moments, which has to be renewed before its speed, pause or hold changes.
 */
#include "Timer.h"

#include "Exceptions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

void TTimer::SetPace(TimePace* pace) {
    if (pace == pace_)
        return;
    // due_ counts in the old pace's time, so the timer is disarmed before pace_ changes and Rearm
    // works out a new due time.
    scheduler_.Disarm(*this);
    pace_ = pace;
    Rearm();
}

// Disarming first keeps the timer itself out of the count that Arm checks against the capacity. If
// Arm throws, the timer stays disarmed.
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
    // The handler captured this scheduler's address, so it must not outlive it.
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
    timer.due_ = NowFor(timer) + EffectiveInterval(timer.interval_);
    // Settles ties between equal due times. A tick does not renew it, so the timer armed first
    // keeps going first.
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
    std::optional<Clock::Time> earliestDue;
    for (TTimer* t : timers_) {
        if (!t->armed_)
            continue;
        const std::optional<Clock::Time> due = DueOnClock(*t);
        if (!due)
            continue;
        if (!earliest || *due < *earliestDue ||
            (*due == *earliestDue && t->armOrder_ < earliest->armOrder_)) {
            earliest = t;
            earliestDue = due;
        }
    }
    return earliest;
}

// Compares due_ unconverted, which works because these timers share one pace, and also while that
// pace stands still, as Step and FastForward need.
TTimer* TimerScheduler::EarliestArmedOn(const TimePace& pace) const {
    TTimer* earliest = nullptr;
    for (TTimer* t : timers_) {
        if (!t->armed_ || t->pace_ != &pace)
            continue;
        if (!earliest || t->due_ < earliest->due_ ||
            (t->due_ == earliest->due_ && t->armOrder_ < earliest->armOrder_))
            earliest = t;
    }
    return earliest;
}

std::optional<Clock::Time> TimerScheduler::DueOnClock(const TTimer& timer) const {
    return timer.pace_ ? timer.pace_->ToClock(timer.due_) : std::optional(timer.due_);
}

Clock::Time TimerScheduler::NowFor(const TTimer& timer) const {
    return timer.pace_ ? timer.pace_->Now() : clock_.Now();
}

void TimerScheduler::RequestNextWakeUp() {
    if (inTick_ || openModalSections_ > 0)
        return; // the running tick, or the last modal section, asks once it has ended
    const TTimer* next = EarliestArmed();
    clock_.RequestWakeUp(next ? DueOnClock(*next) : std::nullopt);
}

// Runs one tick, the earliest that is due, so that the event loop can deal with input
// and repaints before the next one. Ticks never pile up: a timer that fell behind moves
// its next tick to the first multiple of its interval still ahead.
void TimerScheduler::RunDueTick() {
    if (inTick_ || openModalSections_ > 0)
        return;
    TTimer* timer = EarliestArmed();
    if (timer && *DueOnClock(*timer) <= clock_.Now()) {
        const Clock::Time now = NowFor(*timer);
        const Clock::Time interval = EffectiveInterval(timer->interval_);
        // With due_ at 1000, an interval of 100 and now at 1250, 250 / 100 + 1 gives 3 periods and
        // the next tick at 1300; those for 1100 and 1200 are dropped.
        const auto periodsPassed =
            std::max<Clock::Time::rep>(0, (now - timer->due_) / interval) + 1;
        // Moved on before the handler runs, because the handler may rearm or destroy the timer;
        // nothing here reads the timer after the dispatch.
        timer->due_ += interval * periodsPassed;
        if (TimePace* pace = timer->pace_)
            pace->stepPending_ = false; // the step's one tick is this one
        inTick_ = true;
        TNotifyEvent handler = timer->onTimer_; // the handler may rebind itself
        dispatch_([&] { handler(timer); });
        inTick_ = false;
    }
    RequestNextWakeUp();
}

TimerScheduler::ModalSection::ModalSection(TimerScheduler& scheduler) : scheduler_(scheduler) {
    ++scheduler_.openModalSections_;
    for (TimePace* pace : scheduler_.paces_)
        pace->Hold();
}

TimerScheduler::ModalSection::~ModalSection() {
    // Lowered before the request below, which does nothing while a section is still open or a tick
    // is running.
    --scheduler_.openModalSections_;
    for (TimePace* pace : scheduler_.paces_)
        pace->Release();
    scheduler_.RequestNextWakeUp();
}

TimePace::TimePace(TimerScheduler& scheduler)
    : scheduler_(scheduler), anchorClock_(scheduler.clock_.Now()), anchorPaced_(0) {
    scheduler_.paces_.push_back(this);
}

// Its timers go back to the clock, an armed one with a full countdown from now: never
// armed anew, which could fail.
TimePace::~TimePace() {
    std::erase(scheduler_.paces_, this);
    for (TTimer* timer : scheduler_.timers_) {
        if (timer->pace_ != this)
            continue;
        timer->pace_ = nullptr;
        timer->due_ = scheduler_.clock_.Now() + EffectiveInterval(timer->interval_);
    }
    scheduler_.RequestNextWakeUp();
}

Clock::Time TimePace::Now() const {
    if (paused_ || stepPending_ || forwarding_ || held_ > 0)
        return anchorPaced_;
    // With anchors of 200 paced and 1000 on the clock and a speed of 1/2, clock time 1300 gives
    // 200 + 300 * 1 / 2 = 350.
    const auto sinceAnchor = scheduler_.clock_.Now() - anchorClock_;
    return anchorPaced_ + sinceAnchor * speed_.numerator / speed_.denominator;
}

// The first moment on the clock at which the paced time has reached `paced`: never early.
std::optional<Clock::Time> TimePace::ToClock(Clock::Time paced) const {
    if (held_ > 0)
        return std::nullopt;
    // The anchor's clock time has already come, so the stepped tick is due at once, while timers
    // further ahead get no moment at all.
    if (stepPending_)
        return paced <= anchorPaced_ ? std::optional(anchorClock_) : std::nullopt;
    if (paused_)
        return std::nullopt;
    // Rounded up, so that a wake-up never finds the tick still ahead: at speed 3/2, a tick 100
    // ahead gives (200 + 2) / 3 = 67, where the paced time has reached 100; at 66 it would be 99.
    // For a negative value, plain division already rounds up.
    const auto ahead = (paced - anchorPaced_).count() * speed_.denominator;
    const auto onClock =
        ahead >= 0 ? (ahead + speed_.numerator - 1) / speed_.numerator : ahead / speed_.numerator;
    return anchorClock_ + Clock::Time(onClock);
}

void TimePace::Reanchor() {
    // Now() still needs the old anchorClock_, so this line has to come first.
    anchorPaced_ = Now();
    anchorClock_ = scheduler_.clock_.Now();
}

void TimePace::SetPaused(bool paused) {
    if (paused == paused_)
        return;
    Reanchor();
    paused_ = paused;
    if (!paused_)
        stepPending_ = false;
    scheduler_.RequestNextWakeUp();
}

void TimePace::SetSpeed(Speed speed) {
    if (speed.numerator <= 0 || speed.denominator <= 0)
        throw std::invalid_argument("a pace runs forwards");
    Reanchor();
    speed_ = speed;
    scheduler_.RequestNextWakeUp();
}

bool TimePace::Step() {
    if (!paused_ || stepPending_)
        return false;
    const TTimer* next = scheduler_.EarliestArmedOn(*this);
    if (!next)
        return false;
    // A timer that is already overdue must not pull the paced time back.
    anchorPaced_ = std::max(anchorPaced_, next->due_);
    anchorClock_ = scheduler_.clock_.Now();
    stepPending_ = true;
    scheduler_.RequestNextWakeUp();
    return true;
}

Clock::Time TimePace::ClockNow() const {
    return scheduler_.clock_.Now();
}

void TimePace::Restart(Clock::Time pacedNow) {
    anchorPaced_ = pacedNow;
    anchorClock_ = scheduler_.clock_.Now();
    stepPending_ = false;
    scheduler_.RequestNextWakeUp();
}

Clock::Time TimePace::FastForward(Clock::Time until, const Dispatcher& dispatch,
                                  const std::function<bool()>& enough) {
    Clock::Time reached = std::max(Now(), until);
    // Keeps RunDueTick and wake-up requests quiet during the loop. The old value is put back
    // afterwards, because the caller may itself be inside a tick.
    const bool wasInTick = std::exchange(scheduler_.inTick_, true);
    forwarding_ = true; // the paced time is each tick's own while it runs
    while (TTimer* timer = scheduler_.EarliestArmedOn(*this)) {
        if (timer->due_ > until)
            break;
        anchorPaced_ = timer->due_;
        // Moves one interval at a time, skipping none, unlike RunDueTick: with due_ and interval
        // at 100 and until at 350, ticks run at 100, 200 and 300.
        timer->due_ += EffectiveInterval(timer->interval_);
        TNotifyEvent handler = timer->onTimer_;
        dispatch([&] { handler(timer); });
        if (enough && enough()) {
            reached = anchorPaced_;
            break;
        }
    }
    scheduler_.inTick_ = wasInTick;
    forwarding_ = false;
    anchorPaced_ = reached;
    anchorClock_ = scheduler_.clock_.Now();
    stepPending_ = false;
    scheduler_.RequestNextWakeUp();
    return reached;
}

void TimePace::Hold() {
    Reanchor();
    ++held_;
}

void TimePace::Release() {
    // The hold still counts here, so Now() gives the frozen time: held at 40 and released 5000
    // later, the pace goes on from 40.
    Reanchor();
    --held_;
}
