#pragma once

#include "Clock.h"
#include "ErrorReport.h"
#include "Timer.h"

#include <functional>
#include <memory>
#include <vector>

class TForm;

// The application object: owns the timers' scheduler and the forms, runs every event
// handler through Dispatch, and reports what escapes a handler.
class TApplication {
  public:
    TApplication(std::unique_ptr<Clock> clock, std::unique_ptr<ErrorReporter> reporter,
                 const QString& programPath);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    void Initialize() {}
    void SetMainFormOnTaskBar(bool onTaskBar) { mainFormOnTaskBar_ = onTaskBar; }
    bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }

    // Creates a form, stores it in `reference` and then runs its creation handler.
    // The first form created is the main form.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form and runs the message loop until it is closed.
    int Run();

    // Runs one event handler; an error that escapes it goes to the error report.
    void Dispatch(const std::function<void()>& handler);
    void ShowException(const QString& message);

    const QString& Title() const { return title_; }
    TimerScheduler& Timers() { return timers_; }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<ErrorReporter> reporter_;
    QString title_;
    bool mainFormOnTaskBar_ = false;
    TimerScheduler timers_;
    std::vector<std::unique_ptr<TForm>> forms_; // after timers_: forms go first
};

// The one application object of the process.
extern TApplication* Application;
