/*
 * Builds the whole program for each test and takes it down again, so that lesson state, marquee
 * position and working directory do not carry over to the next. SetUp writes the lesson texts,
 * enters the temporary directory, resets the globals and only then creates the form. Tests move
 * time forward through the virtual clock, which makes durations exact.
 */
#include "CourseFixture.h"

#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

#include <QDir>
#include <QFile>

const QStringList kLessonFiles = {"t1_1.txt", "t1_2.txt", "t1_3.txt", "t3_4.txt", "t3_5.txt",
                                  "t4_4.txt", "t4_5.txt", "t1_5.txt", "t1_6.txt"};

void CourseFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    for (const QString& name : kLessonFiles)
        WriteLessonFile(name, "\xEF\xBB\xBF" + ShownTextOf(name).toUtf8());
    previousDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));

    LessonState = {};
    CreditPos = 0;
    Random = [](int) { return 0; };
    auto clock = std::make_unique<VirtualClock>();
    // The application takes ownership of the clock in the next statement, so this plain pointer is
    // valid only until TearDown.
    clock_ = clock.get();
    application_ = std::make_unique<TApplication>(std::move(clock),
                                                  std::make_unique<RecordingReporter>(reports_),
                                                  QStringLiteral("/usr/bin/kresleni-grafu"));
    Application = application_.get();
    Application->CreateForm(Form1);
}

void CourseFixture::TearDown() {
    // The application is destroyed while Application and Form1 are still set, and the working
    // directory is left before dir_ removes it in its destructor.
    application_.reset();
    Application = nullptr;
    Form1 = nullptr;
    QDir::setCurrent(previousDir_);
}

int CourseFixture::NowMs() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_->Now()).count());
}

int CourseFixture::ClickAndFinish(int limitMs) {
    const int start = NowMs();
    Click();
    while (!Form1->Button1->Enabled()) {
        // With the default limit, a button that is still disabled after 20000 virtual milliseconds
        // gives -1.
        if (NowMs() - start >= limitMs)
            return -1;
        Advance(1);
    }
    return NowMs() - start;
}

void CourseFixture::WriteLessonFile(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(dir_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void CourseFixture::RemoveLessonFile(const QString& name) {
    ASSERT_TRUE(QFile::remove(QDir(dir_.path()).filePath(name)));
}
