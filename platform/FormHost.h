#pragma once

#include <functional>

class TForm;
class TimerScheduler;

// What a form needs from the application that creates it: the scheduler for its timers,
// the dispatcher that runs its controls' handlers, and word of the form being closed.
class FormHost {
  public:
    virtual TimerScheduler& Timers() = 0;
    // Runs one event handler; an error that escapes it goes to the error report.
    virtual void Dispatch(const std::function<void()>& handler) = 0;
    virtual void FormClosed(TForm& form) = 0;
    // Whether the windows wait for a dialog or an error report that is open.
    virtual bool DialogOpen() const = 0;

  protected:
    ~FormHost() = default;
};
