#include "TextFile.h"

#include "Exceptions.h"
#include "Printers.h"
#include "RowNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>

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
    // An open that waited for a FIFO's writer would never return: the test's timeout fails it.
    for (const QString name : {"fifo.txt", "zero.txt"})
        EXPECT_EQ(
            OpenError(name),
            QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(FullPath(name)));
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
     QString(QChar(u'\0')),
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

// The read limit, reached cheaply with a small box: every encoding reads no further, and
// the text up to its first NUL is decided before it, so what the file holds past it
// changes nothing in any encoding. A text is refused for the box's capacity only when it
// is too long; within the limit, UTF-8 stays strict.
constexpr qsizetype kSmallBox = 100;
const qint64 kSmallLimit = TextFile::ReadLimitFor(kSmallBox);

struct Encoding {
    const char* name;
    QByteArray mark;
    QByteArray (*encode)(const QString& text);
};

QByteArray Utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const auto low = static_cast<char>(c.unicode() & 0xFF);
        const auto high = static_cast<char>(c.unicode() >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

const Encoding kEncodings[] = {
    {"utf8", kMark, [](const QString& text) { return text.toUtf8(); }},
    {"utf16le", "\xFF\xFE", [](const QString& text) { return Utf16(text, true); }},
    {"utf16be", "\xFE\xFF", [](const QString& text) { return Utf16(text, false); }},
    {"windows1250", {}, [](const QString& text) { return text.toLatin1(); }}, // ASCII only
};

// A file: `text` and then `filler` times "x" in the file's encoding, and a byte that no
// UTF-8 sequence has (0xFF) at its end, if `badByte`; what the box gets from it in UTF-8
// and in the other encodings (nullopt: the capacity error).
struct LimitCase {
    const char* name;
    QString text;
    qint64 filler;
    bool badByte;
    std::optional<QString> utf8;
    std::optional<QString> others;
};

const QString kTiny = QString("ab") + QChar(u'\0');
const QString kFullBox = QString(kSmallBox, u'y') + QChar(u'\0');
const QString kOneTooMany(kSmallBox + 1, u'y');

const LimitCase kLimitCases[] = {
    {"tiny_text_nul_then_past_the_limit", kTiny, kSmallLimit, false, kTiny, kTiny},
    {"tiny_text_nul_past_the_limit_and_a_bad_byte_at_the_end", kTiny, kSmallLimit, true, kTiny,
     kTiny},
    {"tiny_text_nul_and_a_bad_byte_within_the_limit", kTiny, 50, true, QString(), kTiny},
    {"nul_first_then_past_the_limit", QString(QChar(u'\0')), kSmallLimit, false,
     QString(QChar(u'\0')), QString(QChar(u'\0'))},
    {"full_box_nul_then_past_the_limit", kFullBox, kSmallLimit, false, kFullBox, kFullBox},
    {"too_long_running_past_the_limit", kOneTooMany, kSmallLimit, false, std::nullopt,
     std::nullopt},
    {"too_long_past_the_limit_and_a_bad_byte_at_the_end", kOneTooMany, kSmallLimit, true,
     std::nullopt, std::nullopt},
    {"too_long_and_a_bad_byte_within_the_limit", kOneTooMany, 0, true, QString(), std::nullopt},
};

class ReadLimit : public TextFileRead,
                  public testing::WithParamInterface<std::tuple<LimitCase, Encoding>> {};

TEST_P(ReadLimit, IsTheSameForEveryEncodingAndOnlyATextTooLongIsRefused) {
    const auto& [row, encoding] = GetParam();
    QByteArray bytes = encoding.mark + encoding.encode(row.text) +
                       encoding.encode(QString(static_cast<qsizetype>(row.filler), u'x'));
    if (row.badByte)
        bytes += '\xFF';
    QFile file(FullPath("t.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    const qint64 before = BytesReadSoFar();
    ASSERT_GE(before, 0);
    std::optional<QString> text;
    try {
        text = TextFile::Read("t.txt", kSmallBox);
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Text exceeds memo capacity"));
    }
    const qint64 read = BytesReadSoFar() - before - 1024; // as in ReadingDecides

    EXPECT_EQ(text, QByteArrayView(encoding.name) == "utf8" ? row.utf8 : row.others);
    EXPECT_LE(read, kSmallLimit + 1) << "one byte past the limit tells that the file goes on";
}

// "<row>_<encoding>".
struct NameOfRowAndEncoding {
    std::string operator()(const testing::TestParamInfo<ReadLimit::ParamType>& row) const {
        return RowName(std::string(std::get<0>(row.param).name) + "_" +
                       std::get<1>(row.param).name);
    }
};

INSTANTIATE_TEST_SUITE_P(Files, ReadLimit,
                         testing::Combine(testing::ValuesIn(kLimitCases),
                                          testing::ValuesIn(kEncodings)),
                         NameOfRowAndEncoding());

// Where the limit falls on a UTF-8 sequence: a file that ends at the limit has been read
// whole, and a sequence that its end cuts off empties the text, while the bytes after the
// limit of a longer file are not read.
struct SequenceAtTheLimit {
    const char* name;
    QByteArray
        lastBytes; // the file's last bytes; the limit falls `pastTheLimit` bytes before its end
    qint64 pastTheLimit;
    QString text;
};

const SequenceAtTheLimit kSequencesAtTheLimit[] = {
    {"cut_off_by_the_end_of_a_file_as_long_as_the_limit", "\xC3", 0, QString()},
    {"complete_at_the_end_of_a_file_as_long_as_the_limit", "\xC3\xA1", 0, kTiny},
    {"completed_by_the_first_byte_past_the_limit", "\xC3\xA1", 1, kTiny},
    {"invalid_as_the_last_byte_within_the_limit", "\xFFx", 1, QString()},
    {"valid_start_of_a_sequence_that_the_limit_cuts", "\xE0\xA0\x80", 1, kTiny},
    {"start_that_no_bytes_complete_cut_by_the_limit", "\xE0\x80\x80", 1, QString()},
    {"lead_that_begins_no_sequence_cut_by_the_limit", "\xC0\x80", 1, QString()},
    {"invalid_as_the_first_byte_past_the_limit", "x\xFF", 1, kTiny},
};

class Utf8AtTheLimit : public TextFileRead,
                       public testing::WithParamInterface<SequenceAtTheLimit> {};

TEST_P(Utf8AtTheLimit, TheFilesEndDecidesOnlyWhenItIsReached) {
    const SequenceAtTheLimit& row = GetParam();
    const QByteArray start = kMark + kTiny.toUtf8();
    const qint64 size = kSmallLimit + row.pastTheLimit;
    const QByteArray bytes =
        start +
        QByteArray(static_cast<qsizetype>(size) - start.size() - row.lastBytes.size(), 'x') +
        row.lastBytes;
    ASSERT_EQ(bytes.size(), size);
    QFile file(FullPath("t.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    EXPECT_EQ(TextFile::Read("t.txt", kSmallBox), row.text);
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8AtTheLimit, testing::ValuesIn(kSequencesAtTheLimit),
                         NameOfRow());

} // namespace
