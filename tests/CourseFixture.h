#pragma once

#include "Application.h"
#include "Printers.h"
#include "VirtualClock.h"
#include "app/Unit1.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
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

// The nine lesson text names, in the order the course loads them.
extern const QStringList kLessonFiles;

// The whole program on a virtual clock: the application object, the main window after
// its creation handler, and a temporary working directory that holds a small text for
// each lesson file ("<name> text", UTF-8 with a byte-order mark).
class CourseFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void Advance(int milliseconds) { clock_->Advance(std::chrono::milliseconds(milliseconds)); }
    void Click() { Form1->Button1->Click(); }
    // Clicks and runs the lesson until its button comes back (or `limitMs` passes);
    // returns the milliseconds that took, or -1.
    int ClickAndFinish(int limitMs = 20000);
    int NowMs() const;

    QString WorkDir() const { return dir_.path(); }
    void WriteLessonFile(const QString& name, const QByteArray& bytes);
    void RemoveLessonFile(const QString& name);
    static QString ShownTextOf(const QString& name) { return name + QStringLiteral(" text"); }
    QString MemoText() const { return Form1->Memo1->Text(); }

    VirtualClock* clock_ = nullptr;
    std::vector<ShownReport> reports_;

  private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<TApplication> application_;
};
