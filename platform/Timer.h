#pragma once

#include "Clock.h"
#include "Object.h"

#include <cstdint>
#include <vector>

class TimerScheduler;

// A periodic timer. It is armed exactly while it is enabled, has a non-zero interval and
// has a handler; setting a property to the value it already has changes nothing, while a
// new value (or binding a handler) restarts a full countdown.
class TTimer : public TObject {
  public:
    explicit TTimer(TimerScheduler& scheduler);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);
    void SetOnTimer(TNotifyEvent handler);
    bool Armed() const { return armed_; }

  private:
    friend class TimerScheduler;
    void Rearm();
    bool ShouldBeArmed() const { return enabled_ && interval_ != 0 && onTimer_ != nullptr; }

    TimerScheduler& scheduler_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
    TNotifyEvent onTimer_;
    bool armed_ = false;
    Clock::Time due_{0};
    std::uint64_t armOrder_ = 0;
};

// Keeps the armed timers and runs their ticks, one at a time, through the dispatcher
// that reports errors escaping a handler.
class TimerScheduler {
  public:
    using Dispatcher = std::function<void(const std::function<void()>&)>;

    static constexpr std::chrono::milliseconds kMinimumInterval{10};

    TimerScheduler(Clock& clock, Dispatcher dispatch);
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;
    ~TimerScheduler();

    // How many timers the system can hold armed at once; arming one more fails.
    void SetCapacity(std::size_t armedTimers) { capacity_ = armedTimers; }

    // Open while a handler waits in an event loop of its own (a modal dialog): no tick runs
    // inside it, so ticks stay between handlers. A timer that falls due meanwhile ticks once
    // after the last section has closed, one tick at a time as ever, and its later ticks
    // keep to its own rhythm: time spent in the dialog is not made up.
    class ModalSection {
      public:
        explicit ModalSection(TimerScheduler& scheduler);
        ModalSection(const ModalSection&) = delete;
        ModalSection& operator=(const ModalSection&) = delete;
        ~ModalSection();

      private:
        TimerScheduler& scheduler_;
    };

  private:
    friend class TTimer;
    void Add(TTimer& timer);
    void Remove(TTimer& timer);
    void Arm(TTimer& timer);
    void Disarm(TTimer& timer);
    void RunDueTick();
    TTimer* EarliestArmed() const;
    void RequestNextWakeUp();

    Clock& clock_;
    Dispatcher dispatch_;
    std::vector<TTimer*> timers_;
    std::size_t capacity_ = 1000;
    std::uint64_t nextArmOrder_ = 0;
    bool inTick_ = false;
    int openModalSections_ = 0;
};
