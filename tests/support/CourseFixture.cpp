/*
 * Puts lesson files and settings in place before constructing the program for a test; clock_ is
 * borrowed from program_, so the two change together.
 */
#include "CourseFixture.h"

#include "Random.h"
#include "Settings.h"
#include "lessons/LessonFiles.h"

void CourseFixture::SetUp() {
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, Utf8FileOf(ShownTextOf(name)));
    SetSettingsFile(WorkDir() + "/nastaveni.ini"); // each test starts with nothing kept
    program_ = std::make_unique<ProgramOnVirtualClock>(
        std::make_unique<RecordingReporter>(reports_, &reportShowing_));
    clock_ = &program_->Clock();
    SetRandomSource([](int) { return 0; });
}

void CourseFixture::RestartProgram() {
    // Destroying the old program first keeps two from being alive at once; assignment alone would
    // construct the new one before deleting the old.
    program_.reset();
    program_ = std::make_unique<ProgramOnVirtualClock>(
        std::make_unique<RecordingReporter>(reports_, &reportShowing_));
    clock_ = &program_->Clock();
}

void CourseFixture::TearDown() {
    program_.reset();
    clock_ = nullptr;
    SetSettingsFile({});
}

int CourseFixture::ClickAndFinish(int limitMs) {
    const int start = NowMs();
    Click();
    while (!Form1->Button1->Enabled()) {
        if (NowMs() - start >= limitMs)
            return -1;
        // One-millisecond steps make the result exact to the millisecond.
        Advance(1);
    }
    return NowMs() - start;
}
