/*
 * Checks on a real Windows file system how text files are read, how whole files are written and
 * what the errors say. The fixture gives each test its own working directory, so the code under
 * test receives bare names while the expected messages hold full native paths. The expected
 * reasons of open errors are asked from the system itself, so those tests do not depend on its
 * language. Write prepares files directly through QFile, apart from the functions being tested.
 */
#include "Exceptions.h"
#include "FileFailure.h"
#include "SystemErrorWindows.h"
#include "TextFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Views the string's own UTF-16 buffer as wchar_t, which is 16 bits wide on Windows. The pointer
// is good only while the string lives unchanged; a temporary lasts to the end of the full
// expression, long enough for a call argument.
const wchar_t* Wide(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// Files by bare names in a temporary working directory whose path holds Czech letters and
// spaces, as a learner's profile folder may.
class WindowsFiles : public testing::Test {
  protected:
    QTemporaryDir root;
    QString dir;
    // Taken when the fixture is constructed, before SetUp changes the directory.
    QString previousDir = QDir::currentPath();

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        dir = root.filePath(QStringLiteral("Žák 1/Kreslení grafů"));
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(QDir::setCurrent(dir));
    }
    // Leaves the temporary folder before `root` is destroyed, since Windows does not remove a
    // directory that is a process's current one.
    void TearDown() override { QDir::setCurrent(previousDir); }

    QString NativePath(const QString& name) const {
        return QDir::toNativeSeparators(QDir(dir).filePath(name));
    }
    // Opened without text mode, so the bytes reach the disk exactly as given, line ends and marks
    // included.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(QDir(dir).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The open error's message, or "" when the file is read.
    static QString OpenError(const QString& name) {
        try {
            TextFile::Read(name, 1000);
        } catch (const EFOpenError& e) {
            return e.Message();
        }
        // Reached when the read succeeds; exceptions other than EFOpenError pass on to the test.
        return {};
    }
    // What the system says of `error`, as the message ends it: without the final period.
    static QString Said(DWORD error) {
        // Trimmed first, because white space after the period would keep the loop below from
        // finding it.
        QString said = WindowsErrorDescription(error).trimmed();
        while (said.endsWith(u'.'))
            said.chop(1);
        return said;
    }
};

TEST_F(WindowsFiles, OpenErrorsGiveTheFullWindowsPathAndTheSystemsOwnWords) {
    const struct {
        const char* what;
        QString name;
        DWORD error;
    } rows[] = {
        {"a missing file", "t.txt", ERROR_FILE_NOT_FOUND},
        {"a missing folder", "chybí/t.txt", ERROR_PATH_NOT_FOUND},
        {"a folder under the name", "složka.txt", ERROR_ACCESS_DENIED},
    };
    // A folder bearing the file's name: Windows answers an attempt to open it as a file with
    // access denied, not with file not found.
    ASSERT_TRUE(QDir(dir).mkdir("složka.txt"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString said = Said(row.error);
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(OpenError(row.name),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(NativePath(row.name), said));
    }
    EXPECT_TRUE(NativePath("t.txt").contains(QStringLiteral("\\Žák 1\\Kreslení grafů\\t.txt")));
}

TEST_F(WindowsFiles, AFileThatAnotherProgramHoldsOpenForWritingIsNotRead) {
    Write("t.txt", "\xEF\xBB\xBFtext");
    // The writer itself shares both reading and writing, so the refusal has to come from the
    // reader, which does not allow others to write while it reads.
    const HANDLE writer =
        CreateFileW(Wide(NativePath("t.txt")), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenError("t.txt"), QStringLiteral("Cannot open file \"%1\". %2")
                                      .arg(NativePath("t.txt"), Said(ERROR_SHARING_VIOLATION)));
    CloseHandle(writer);
    // With the writer gone the same file is read, and its UTF-8 mark is not part of the text.
    EXPECT_EQ(TextFile::Read("t.txt", 1000), QStringLiteral("text"));
}

TEST_F(WindowsFiles, ATextWithoutAMarkIsReadInTheSystemsAnsiCodePage) {
    Write("t.txt", "Kreslen\xED graf\xF9 \xE8\x9A");
    wchar_t wide[64] = {};
    // The length of -1 makes the call convert and count the terminating zero as well, hence
    // `length - 1` characters of text below.
    const int length =
        MultiByteToWideChar(CP_ACP, 0, "Kreslen\xED graf\xF9 \xE8\x9A", -1, wide, 64);
    ASSERT_GT(length, 1);
    EXPECT_EQ(TextFile::Read("t.txt", 1000), QString::fromWCharArray(wide, length - 1));
    // The exact letters can be named only for code page 1250; elsewhere the comparison with the
    // system's own conversion has to do.
    if (GetACP() == 1250) { // a Czech system: LANG=cs_CZ.UTF-8 under Wine
        EXPECT_EQ(TextFile::Read("t.txt", 1000), QStringLiteral("Kreslení grafů čš"));
    }
}

TEST_F(WindowsFiles, AWholeFileReplacesTheOldOneAndLeavesNoPartBehind) {
    Write("kód.cpp", "old");
    WriteWholeFile("kód.cpp", "new");
    QFile file(QDir(dir).filePath("kód.cpp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    // Hidden files are listed too, so a temporary file left beside the result would show up.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"kód.cpp"});
}

TEST_F(WindowsFiles, AWholeFileThatCannotBeWrittenSaysWhyInCzechAndLeavesNothing) {
    try {
        WriteWholeFile("chybí/kód.cpp", "new");
        FAIL() << "a file in a missing folder was written";
    } catch (const EFCreateError& e) {
        // The Czech reason is derived from the exception's code, while the message itself starts
        // in English with the full path.
        EXPECT_EQ(FileFailureReason(e.Code()), QStringLiteral("taková složka neexistuje"));
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(NativePath("chybí/kód.cpp"))));
    }
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
