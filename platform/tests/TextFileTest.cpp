#include "TextFile.h"

#include "Exceptions.h"
#include "Printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Reading files by bare names in a temporary working directory.
class TextFileRead : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString previousDir = QDir::currentPath();

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    QString FullPath(const QString& name) const { return QDir(dir.path()).filePath(name); }
    static QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
    // The open error's message, or "" when the file is read.
    static QString OpenError(const QString& name) {
        try {
            TextFile::Read(name, 1000);
        } catch (const EFOpenError& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(TextFileRead, MissingFileFailsWithFullPathAndSystemReasonAndIsNotCreated) {
    EXPECT_EQ(OpenError("t.txt"),
              QStringLiteral("Cannot open file \"%1\". %2").arg(FullPath("t.txt"), Reason(ENOENT)));
    EXPECT_FALSE(QFile::exists(FullPath("t.txt")));
}

TEST_F(TextFileRead, DirectoryFailsWithTheOpenError) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("t.txt"));
    EXPECT_EQ(OpenError("t.txt"),
              QStringLiteral("Cannot open file \"%1\". %2").arg(FullPath("t.txt"), Reason(EISDIR)));
}

TEST_F(TextFileRead, FifoAndDeviceFailAtOnceWithoutReading) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(FullPath("fifo.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", FullPath("zero.txt")));
    QElapsedTimer elapsed;
    elapsed.start();
    for (const QString name : {"fifo.txt", "zero.txt"})
        EXPECT_EQ(
            OpenError(name),
            QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(FullPath(name)));
    EXPECT_LT(elapsed.elapsed(), 5000) << "opening a FIFO must not wait for a writer";
}

TEST_F(TextFileRead, HugeFileFailsWithTheCapacityErrorWithoutBeingRead) {
    QFile huge(FullPath("t.txt"));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(qint64(8) << 30)); // sparse: 8 GiB of zeros that take no disk
    huge.close();
    try {
        TextFile::Read("t.txt", 1000);
        FAIL() << "a text beyond the capacity must fail";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Text exceeds memo capacity"));
    }
}

} // namespace
