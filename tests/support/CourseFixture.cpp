#include "CourseFixture.h"

#include "Random.h"
#include "app/Program.h"
#include "app/ProgramState.h"
#include "lessons/LessonFiles.h"

void CourseFixture::SetUp() {
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, Utf8FileOf(ShownTextOf(name)));
    ResetProgramState();
    auto clock = std::make_unique<VirtualClock>();
    clock_ = clock.get();
    application_ = std::make_unique<TApplication>(
        std::move(clock), std::make_unique<RecordingReporter>(reports_), "/usr/bin/kresleni-grafu");
    StartProgram(*application_);
    SetRandomSource([](int) { return 0; });
}

void CourseFixture::TearDown() {
    application_.reset();
    ResetProgramState();
}

int CourseFixture::NowMs() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_->Now()).count());
}

int CourseFixture::ClickAndFinish(int limitMs) {
    const int start = NowMs();
    Click();
    while (!Form1->Button1->Enabled()) {
        if (NowMs() - start >= limitMs)
            return -1;
        Advance(1);
    }
    return NowMs() - start;
}
