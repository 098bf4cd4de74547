#pragma once

#include <chrono>
#include <functional>
#include <optional>

// The time source that paces every timer. The program runs on Qt's event loop
// (QtClock); tests run on a VirtualClock that they advance by hand.
class Clock {
  public:
    using Time = std::chrono::microseconds;

    virtual ~Clock() = default;
    virtual Time Now() const = 0;
    // Asks for one call of the wake-up handler once Now() has reached `at`;
    // a new request replaces the previous one, nullopt cancels it.
    virtual void RequestWakeUp(std::optional<Time> at) = 0;

    void SetWakeUpHandler(std::function<void()> handler) { wakeUp_ = std::move(handler); }

  protected:
    void WakeUp() {
        if (wakeUp_)
            wakeUp_();
    }

  private:
    std::function<void()> wakeUp_;
};
