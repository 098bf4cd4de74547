#pragma once

#include "ErrorReport.h"

#include <QString>
#include <vector>

struct ShownReport {
    QString title;
    QString text;
};

// Keeps every error report instead of showing it.
class RecordingReporter : public ErrorReporter {
  public:
    explicit RecordingReporter(std::vector<ShownReport>& reports) : reports_(reports) {}
    void Report(const QString& title, const QString& text) override {
        reports_.push_back({title, text});
    }

  private:
    std::vector<ShownReport>& reports_;
};
