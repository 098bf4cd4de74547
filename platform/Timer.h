#pragma once

#include "Clock.h"
#include "Object.h"

#include <cstdint>
#include <optional>
#include <vector>

class TimerScheduler;
class TimePace;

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
    // Puts the timer on the time that `pace` keeps (nullptr: the clock's own); an armed
    // timer starts a full countdown on it.
    void SetPace(TimePace* pace);

  private:
    friend class TimerScheduler;
    friend class TimePace;
    void Rearm();
    bool ShouldBeArmed() const { return enabled_ && interval_ != 0 && onTimer_ != nullptr; }

    TimerScheduler& scheduler_;
    TimePace* pace_ = nullptr;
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

    bool InModalSection() const { return openModalSections_ > 0; }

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
    friend class TimePace;
    void Add(TTimer& timer);
    void Remove(TTimer& timer);
    void Arm(TTimer& timer);
    void Disarm(TTimer& timer);
    void RunDueTick();
    // The armed timer whose tick comes first on the clock, or first on `pace` alone.
    TTimer* EarliestArmed() const;
    TTimer* EarliestArmedOn(const TimePace& pace) const;
    // When a timer's tick comes on the clock; nullopt while its pace stands still.
    std::optional<Clock::Time> DueOnClock(const TTimer& timer) const;
    Clock::Time NowFor(const TTimer& timer) const;
    void RequestNextWakeUp();

    Clock& clock_;
    Dispatcher dispatch_;
    std::vector<TTimer*> timers_;
    std::vector<TimePace*> paces_;
    std::size_t capacity_ = 1000;
    std::uint64_t nextArmOrder_ = 0;
    bool inTick_ = false;
    int openModalSections_ = 0;
};

// The time of a group of timers, kept apart from the clock's: it can stand still and run
// faster or slower than the clock, and the timer rules hold on it as on the clock (the
// shortest interval included). It starts equal to the clock and running at 1:1, so until
// it is touched its timers tick exactly as on the clock. While a modal section is open it
// stands still too: the time left to a tick is kept for when the section closes. Paced
// time starts at 0 when the pace is made.
class TimePace : public TObject {
  public:
    // Paced time runs `numerator`/`denominator` times as fast as the clock.
    struct Speed {
        int numerator = 1;
        int denominator = 1;
        friend bool operator==(const Speed&, const Speed&) = default;
    };

    explicit TimePace(TimerScheduler& scheduler);
    ~TimePace() override;

    Clock::Time Now() const;
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    Speed GetSpeed() const { return speed_; }
    void SetSpeed(Speed speed);
    // While paused: lets the tick that would come next run, once, from the event loop as
    // any tick, with the paced time moved on to its due time. Returns false when no timer
    // on this pace is armed.
    bool Step();
    // Holds the paced time still, as a modal section does, until as many Release calls;
    // unlike a pause it leaves the learner's pause and steps alone.
    void Hold();
    void Release();
    // The clock's own time, which no pause holds.
    Clock::Time ClockNow() const;

    // Sets the paced time to `pacedNow`, as when a recording of it is replayed from there;
    // a pending step is dropped. Timers on the pace should be disarmed first.
    void Restart(Clock::Time pacedNow);
    // Runs at once, in their order, every tick on this pace due up to the paced time
    // `until`, each through `dispatch`, and then stands the paced time at `until`; or
    // stops after the tick after which `enough` says so, and stands at that tick's time.
    // Returns the paced time it stands at. Nothing waits: the ticks run within the caller.
    using Dispatcher = std::function<void(const std::function<void()>&)>;
    Clock::Time FastForward(Clock::Time until, const Dispatcher& dispatch,
                            const std::function<bool()>& enough = {});

  private:
    friend class TimerScheduler;
    std::optional<Clock::Time> ToClock(Clock::Time paced) const;
    void Reanchor();

    TimerScheduler& scheduler_;
    Clock::Time anchorClock_;
    Clock::Time anchorPaced_;
    Speed speed_;
    bool paused_ = false;
    bool stepPending_ = false;
    bool forwarding_ = false;
    int held_ = 0;
};
