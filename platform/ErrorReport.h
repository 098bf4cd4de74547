#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;

// The text of the error report: the message, with a "." added when its last
// character's code is above that of "." (so ".", "!", ",", "-" and spaces end it as is).
QString ErrorReportText(const QString& message);

// The application title: the program file's name without its folder and without
// everything from its first ".", every letter after the first in lower case.
QString ApplicationTitle(const QString& programPath);

// Where the error report goes.
class ErrorReporter {
  public:
    virtual ~ErrorReporter() = default;
    virtual void Report(const QString& title, const QString& text) = 0;
    // Whether a report is on screen now, waiting for the learner.
    virtual bool Showing() const { return false; }
};

// Shows the report in an application-modal message box with the error icon and one OK
// button. The box is shown without a nested event loop, so no handler ever runs inside
// another; while a box is open, further reports go to standard error instead of
// stacking up. While it is open the box blocks every other window of the program: Qt
// drops the window system's requests to close them, so the learner closes the box first
// (OK, Esc or its own close button). A box still open when the reporter goes is closed.
class MessageBoxReporter : public ErrorReporter {
  public:
    MessageBoxReporter() = default;
    MessageBoxReporter(const MessageBoxReporter&) = delete;
    MessageBoxReporter& operator=(const MessageBoxReporter&) = delete;
    ~MessageBoxReporter() override;

    void Report(const QString& title, const QString& text) override;
    bool Showing() const override { return !box_.isNull(); }

  private:
    QPointer<QMessageBox> box_;
};
