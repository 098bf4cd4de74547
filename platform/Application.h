#pragma once

#include "Clock.h"
#include "ErrorReport.h"
#include "FormHost.h"
#include "Timer.h"

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QObject;
class QTranslator;
class TForm;

// The application object: sets the toolkit up, owns the timers' scheduler and the forms,
// runs every event handler through Dispatch and reports what escapes a handler. While it
// exists it is the process's `Application`.
class TApplication : public FormHost {
  public:
    // The program's: real time, error reports in message boxes, the title from the
    // program file's name.
    TApplication(int& argc, char** argv);
    // On a clock and a reporter of the caller's, as the tests and benchmarks run it.
    TApplication(std::unique_ptr<Clock> clock, std::unique_ptr<ErrorReporter> reporter,
                 const QString& programPath);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Prepares the toolkit for windows: whole-pixel scaling on dense screens, the
    // application icon from the resource group "MAINICON" (once the message loop runs),
    // the regional number format (read again whenever the toolkit announces a change of the
    // regional settings) and a clock-seeded random generator.
    void Initialize();
    // The toolkit's own texts (its file dialog, a text box's edit menu, the names of the
    // roles that screen readers are told) in `language`, "cs", where the system has the
    // toolkit's translations for it; else they stay in English.
    void SetToolkitLanguage(const QString& language);
    // Qt's top-level windows own their taskbar entries already, and there is no hidden
    // application window to keep off the taskbar, so either value leaves things as they are.
    void SetMainFormOnTaskBar(bool /*onTaskBar*/) {}

    // Creates a form, stores it in `reference` and then runs its creation handler.
    // The first form created is the main form.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>(static_cast<FormHost&>(*this));
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form and runs the message loop until it is closed: by the user, the
    // window manager or Close, at any time, except that while an error report is open it
    // blocks the form, and a close request from the window system is dropped (see
    // MessageBoxReporter).
    int Run();
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    void Dispatch(const std::function<void()>& handler) override;
    void ShowException(const QString& message);
    TimerScheduler& Timers() override { return timers_; }
    void FormClosed(TForm& form) override;
    bool DialogOpen() const override;
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  private:
    void AdoptForm(std::unique_ptr<TForm> form);

    int* argc_ = nullptr;
    char** argv_ = nullptr;
    std::unique_ptr<QApplication> toolkit_; // first in, last out: it outlives every widget
    std::unique_ptr<QObject> regionalSettingsWatcher_;
    std::unique_ptr<QTranslator> translator_;
    QTimer iconTimer_; // sets the icon once the message loop runs
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<ErrorReporter> reporter_;
    QString title_;
    TimerScheduler timers_;
    std::vector<std::unique_ptr<TForm>> forms_; // after timers_: forms go first
};

// The one application object of the process, while it exists.
extern TApplication* Application;
