/*
 * Checks that LoadLessonText puts a file's text into the narration box, and that a load that fails
 * throws and leaves the box's text alone. SetUp has already written the lesson files, so the
 * failing cases remove or overwrite one first. They then compare the exception's message, and the
 * box's text before and after the load.
 */
#include "lessons/LessonText.h"

#include "CourseFixture.h"
#include "Exceptions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

class LessonText : public CourseFixture {
  protected:
    QString FullPath(const QString& name) const { return QDir(WorkDir()).filePath(name); }

    // Loads and returns the open error's message, or "" when the load succeeds.
    QString FailingLoad(const QString& name) {
        try {
            // Only the open error is caught below, so another kind of exception escapes and fails
            // the test.
            LoadLessonText(name);
        } catch (const EFOpenError& e) {
            return e.Message();
        }
        return {};
    }
    // Taking the reason from strerror keeps the expected message right in whatever language the C
    // library's locale gives.
    static QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
};

TEST_F(LessonText, LoadsTheNamedFileFromTheWorkingDirectory) {
    LoadLessonText("t1_2.txt");
    EXPECT_EQ(MemoText(), ShownTextOf("t1_2.txt"));
}

TEST_F(LessonText, EveryLoadReadsTheFileAgain) {
    LoadLessonText("t1_2.txt");
    WriteLessonFile("t1_2.txt", "changed");
    LoadLessonText("t1_2.txt");
    EXPECT_EQ(MemoText(), QStringLiteral("changed"));
    // With the file gone, a text kept from the earlier loads would let the next load succeed.
    RemoveLessonFile("t1_2.txt");
    EXPECT_FALSE(FailingLoad("t1_2.txt").isEmpty());
}

TEST_F(LessonText, MissingFileFailsWithFullPathAndSystemReasonAndKeepsTheBox) {
    RemoveLessonFile("t1_1.txt");
    const QString before = MemoText();
    EXPECT_EQ(
        FailingLoad("t1_1.txt"),
        QStringLiteral("Cannot open file \"%1\". %2").arg(FullPath("t1_1.txt"), Reason(ENOENT)));
    EXPECT_EQ(MemoText(), before);
    EXPECT_FALSE(QFile::exists(FullPath("t1_1.txt"))) << "a load never creates its file";
}

TEST_F(LessonText, DirectoryUnderALessonNameFailsWithTheOpenError) {
    // The file from SetUp has to go first, because mkdir fails on a name that is taken.
    RemoveLessonFile("t1_1.txt");
    ASSERT_TRUE(QDir(WorkDir()).mkdir("t1_1.txt"));
    const QString before = MemoText();
    EXPECT_EQ(
        FailingLoad("t1_1.txt"),
        QStringLiteral("Cannot open file \"%1\". %2").arg(FullPath("t1_1.txt"), Reason(EISDIR)));
    EXPECT_EQ(MemoText(), before);
}

TEST_F(LessonText, FifoAndDeviceUnderALessonNameFailAtOnceWithoutReading) {
    RemoveLessonFile("t1_1.txt");
    RemoveLessonFile("t1_2.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(FullPath("t1_1.txt")).constData(), 0600), 0);
    // /dev/zero never ends, so a load that tried to read it to its end would not return.
    ASSERT_TRUE(QFile::link("/dev/zero", FullPath("t1_2.txt")));
    const QString before = MemoText();
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(
        FailingLoad("t1_1.txt"),
        QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(FullPath("t1_1.txt")));
    EXPECT_EQ(
        FailingLoad("t1_2.txt"),
        QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(FullPath("t1_2.txt")));
    EXPECT_LT(elapsed.elapsed(), 5000) << "opening a FIFO must not wait for a writer";
    EXPECT_EQ(MemoText(), before);
}

TEST_F(LessonText, HugeFileFailsWithTheCapacityErrorWithoutBeingRead) {
    QFile huge(FullPath("t1_1.txt"));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    // The cast comes before the shift because 8 << 30 is 8589934592, which does not fit in a
    // 32-bit int.
    ASSERT_TRUE(huge.resize(qint64(8) << 30)); // sparse: 8 GiB of zeros that take no disk
    huge.close();
    const QString before = MemoText();
    try {
        LoadLessonText("t1_1.txt");
        FAIL() << "a text beyond the box's capacity must fail";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Text exceeds memo capacity"));
    }
    EXPECT_EQ(MemoText(), before);
}

} // namespace
