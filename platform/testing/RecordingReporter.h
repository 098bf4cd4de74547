#pragma once

#include "ErrorReport.h"

#include <QString>
#include <vector>

struct ShownReport {
    QString title;
    QString text;
};

// Keeps every error report instead of showing it. `showing`, where given, is what the
// reporter answers when asked whether a report is on screen: a test sets it to play a
// report that the learner has not closed yet.
class RecordingReporter : public ErrorReporter {
  public:
    explicit RecordingReporter(std::vector<ShownReport>& reports, const bool* showing = nullptr)
        : reports_(reports), showing_(showing) {}
    void Report(const QString& title, const QString& text) override {
        reports_.push_back({title, text});
    }
    bool Showing() const override { return showing_ && *showing_; }

  private:
    std::vector<ShownReport>& reports_;
    const bool* showing_;
};
