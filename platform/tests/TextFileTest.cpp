#include "TextFile.h"

#include "Exceptions.h"
#include "Printers.h"
#include "RowNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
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

// The bytes this process has read from files so far.
qint64 BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

constexpr qsizetype kBox = qsizetype{256} * 1024; // characters, as the narration box takes
constexpr qint64 kPiece = qint64{64} * 1024;      // what Read reads at once
constexpr qint64 kGiB = qint64(1) << 30;
const QByteArray kMark = "\xEF\xBB\xBF";

// A file, and what reading it for a box of kBox characters gives: its text (up to and
// including its first NUL) or the capacity error, and the most bytes that may be read to
// find that out.
struct ReadCase {
    const char* name;
    QByteArray start;  // the file's first bytes
    qint64 sparseSize; // then zeros up to this size, taking no disk (0: none)
    QByteArray end;    // and these bytes after them
    std::optional<QString> text;
    qint64 mostBytesRead;
};

const ReadCase kReadCases[] = {
    {"zeros_are_decided_by_the_first_byte", {}, 8 * kGiB, {}, QString(QChar(u'\0')), kPiece},
    {"text_before_a_nul_however_much_follows",
     QByteArray("ab\0", 3) + QByteArray(1 << 20, 'x'),
     0,
     {},
     QString("ab") + QChar(u'\0'),
     kPiece},
    {"a_box_full_before_a_nul",
     QByteArray(kBox, 'x') + '\0' + QByteArray(1 << 20, 'x'),
     0,
     {},
     QString(kBox, u'x') + QChar(u'\0'),
     kBox + kPiece},
    {"one_character_too_many_stops_there",
     QByteArray(1 << 20, 'x'),
     0,
     {},
     std::nullopt,
     kBox + kPiece},
    {"utf16_too_long_stops_there",
     "\xFF\xFE" + QByteArray(1 << 20, 'x'),
     0,
     {},
     std::nullopt,
     2 * kBox + kPiece},
    {"utf8_invalid_is_decided_where_it_is",
     kMark + QByteArray(1 << 20, '\xFF'),
     0,
     {},
     QString(),
     kPiece},
    {"utf8_after_a_nul_is_checked_to_the_end",
     kMark + QByteArray("ab\0", 3),
     3 << 20,
     {},
     QString("ab") + QChar(u'\0'),
     (3 << 20) + kPiece},
    {"utf8_invalid_at_the_end_of_a_long_file", kMark + QByteArray("ab\0", 3), 3 << 20, "\xFF",
     QString(), (3 << 20) + kPiece},
    {"utf8_too_long_and_invalid_at_the_end", kMark + QByteArray(1 << 20, 'x'), 0, "\xC3", QString(),
     (1 << 20) + kPiece},
    {"utf8_too_long_and_valid",
     kMark + QByteArray(1 << 20, 'x'),
     0,
     {},
     std::nullopt,
     (1 << 20) + kPiece},
    {"utf8_checked_no_further_than_the_limit",
     kMark,
     8 * kGiB,
     {},
     std::nullopt,
     TextFile::ReadLimitFor(kBox) + kPiece},
};

class ReadingDecides : public TextFileRead, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingDecides, GivesTheTextOrTheCapacityErrorReadingNoFurtherThanNeeded) {
    const ReadCase& row = GetParam();
    QFile file(FullPath("t.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(row.start), row.start.size());
    if (row.sparseSize > 0) {
        ASSERT_TRUE(file.resize(row.sparseSize));
    }
    ASSERT_TRUE(file.seek(file.size()));
    ASSERT_EQ(file.write(row.end), row.end.size());
    file.close();

    const qint64 before = BytesReadSoFar();
    ASSERT_GE(before, 0);
    std::optional<QString> text;
    try {
        text = TextFile::Read("t.txt", kBox);
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Text exceeds memo capacity"));
    }
    // Reading /proc/self/io counts too, a few hundred bytes.
    const qint64 read = BytesReadSoFar() - before - 1024;

    EXPECT_EQ(text.has_value(), row.text.has_value());
    if (text && row.text) {
        EXPECT_EQ(*text, *row.text);
    }
    EXPECT_LE(read, row.mostBytesRead);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingDecides, testing::ValuesIn(kReadCases), NameOfRow());

} // namespace
