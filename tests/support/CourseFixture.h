#pragma once

#include "Printers.h"
#include "ProgramOnVirtualClock.h"
#include "RecordingReporter.h"
#include "StringType.h"
#include "TemporaryWorkingDirectory.h"
#include "window/Unit1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The whole program on a virtual clock, started as the program starts: the application
// object, the main window after its creation handler, and a temporary working directory
// that holds a small text for each lesson file ("<name> text", UTF-8 with a byte-order
// mark). Every module-level variable is reset before and after.
class CourseFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void Advance(int milliseconds) { program_->Advance(milliseconds); }
    void Click() { Form1->Button1->Click(); }
    // Clicks and runs the lesson until its button comes back (or `limitMs` passes);
    // returns the milliseconds that took, or -1.
    int ClickAndFinish(int limitMs = 20000);
    int NowMs() const { return program_->NowMs(); }
    // Ends the program and starts it again, as the next start of it: the test's folder, its
    // lesson files and its settings stay.
    void RestartProgram();

    String WorkDir() const { return String::fromStdString(dir_.Path().string()); }
    void WriteLessonFile(const std::string& name, const std::string& bytes) {
        dir_.Write(name, bytes);
    }
    void RemoveLessonFile(const std::string& name) { dir_.Remove(name); }
    static String ShownTextOf(const String& name) { return name + " text"; }
    static std::string Utf8FileOf(const String& text) {
        return "\xEF\xBB\xBF" + text.toStdString();
    }
    String MemoText() const { return Form1->Memo1->Text(); }

    VirtualClock* clock_ = nullptr;
    std::vector<ShownReport> reports_;
    bool reportShowing_ = false; // set: the reporter says a report is still on screen

  private:
    TemporaryWorkingDirectory dir_;
    std::unique_ptr<ProgramOnVirtualClock> program_;
};
