/*
 * Loads files and sets texts in a memo, then checks what it reports and what its Qt widget shows.
 * Two forms of a text run through the tests: Text() separates lines with CR LF, while the widget's
 * toPlainText() uses a single LF. The fixture makes a temporary folder the current one, so Write()
 * and LoadFromFile() meet under plain relative names. Many tests load twice, because a load leaves
 * the widget alone when the text is already shown and otherwise replaces it and moves the caret to
 * the start.
 */
#include "Memo.h"

#include "AnsiCodePage.h"
#include "ApplicationOnVirtualClock.h"
#include "DecodingFixtures.h"
#include "Exceptions.h"
#include "Form.h"
#include "MemoText.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "RowNames.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A text box on a form of its own, and a working directory for the files it loads.
class TextBox : public testing::Test {
  protected:
    ApplicationOnVirtualClock host;
    TForm form{host.Application()};
    TMemo memo{form};
    QTemporaryDir dir;
    // Read while the fixture is being built, before SetUp changes the current folder.
    QString previousDir = QDir::currentPath();

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        // A known text, so that tests of failing loads can tell that the box was left as it was.
        memo.SetText(QStringLiteral("before"));
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it is removed; Windows refuses to remove a current folder.
    void TearDown() override { QDir::setCurrent(previousDir); }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(NativeWidget(memo)); }
};

class Decoding : public TextBox, public testing::WithParamInterface<DecodingFixture> {};

// A text without a byte-order mark is read in the system's ANSI code page, which the
// fixtures take to be windows-1250, a Czech system's. Elsewhere (Windows in another
// language) the rows whose letters depend on it are left to the run under Czech settings.
bool ReadInTheCzechCodePage() {
    QStringDecoder decoder = AnsiCodePageDecoder();
    // The byte 0xE8 is "č" in windows-1250 but another letter in, for instance, windows-1252, so
    // one byte is enough to tell them apart.
    return QString(decoder(QByteArrayView("\xE8"))) == QStringLiteral("č");
}
bool DependsOnTheCodePage(const QByteArray& bytes) {
    // The byte-order marks of UTF-8, UTF-16 little endian and UTF-16 big endian. A marked file
    // names its own encoding, so the system's code page plays no part.
    const bool marked = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                        bytes.startsWith("\xFE\xFF");
    const qsizetype nul = bytes.indexOf('\0');
    // Nothing after the first NUL is shown, so letters there cannot make the result depend on the
    // code page.
    const QByteArray beforeNul = nul < 0 ? bytes : bytes.first(nul);
    return !marked && std::any_of(beforeNul.begin(), beforeNul.end(), [](char byte) {
        // char may be signed, and 0xE8 would then be -24 and never reach 0x80; hence the cast.
        return static_cast<unsigned char>(byte) >= 0x80;
    });
}

TEST_P(Decoding, LoadedFileShowsItsDecodedTextWithCrLfLineBreaks) {
    if (DependsOnTheCodePage(GetParam().bytes) && !ReadInTheCzechCodePage())
        GTEST_SKIP() << "the system's code page is not windows-1250";
    Write(QStringLiteral("t.txt"), GetParam().bytes);
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    EXPECT_EQ(memo.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, Decoding, testing::ValuesIn(DecodingFixtures()), NameOfRow());

TEST_F(TextBox, ALoneCrLineShowsAsOneBlankLine) {
    // The middle line is a CR followed by CR LF. Taken as two breaks it would show two blank
    // lines; the 4 blocks are the heading, one blank, the paragraph and the empty one after the
    // last break.
    memo.SetText(QStringLiteral("heading\r\n\r\r\nparagraph\r\n"));
    EXPECT_EQ(Edit()->toPlainText(), QStringLiteral("heading\n\nparagraph\n"));
    EXPECT_EQ(Edit()->document()->blockCount(), 4);
}

struct AddCase {
    const char* name;
    const char* text;
    const char* line;
    const char* result;
};

class AddingRule : public testing::TestWithParam<AddCase> {};

// A text that is empty or ends in CR LF gets the line and a break after it; otherwise the break
// goes before the line and none follows. So "a" with "x" and then "y" added becomes "a\r\nx\r\ny",
// still without a break at its end. Only the full CR LF pair counts as a line break here.
TEST_P(AddingRule, AppendsAfterALineBreakOrStartsANewLine) {
    EXPECT_EQ(MemoText::AddLine(GetParam().text, GetParam().line), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AddingRule,
    testing::Values(AddCase{"to_an_empty_text", "", "x", "x\r\n"},
                    AddCase{"an_empty_line_to_an_empty_text", "", "", "\r\n"},
                    AddCase{"after_an_unended_line", "a", "x", "a\r\nx"},
                    AddCase{"after_a_line_break", "a\r\n", "x", "a\r\nx\r\n"},
                    AddCase{"a_lone_cr", "a", "\r", "a\r\n\r"},
                    AddCase{"an_empty_line_ends_a_lone_cr", "a\r\n\r", "", "a\r\n\r\r\n"},
                    AddCase{"a_bare_lf_is_no_line_break", "a\n", "x", "a\n\r\nx"}),
    NameOfRow());

TEST_F(TextBox, LoadingTheTextAlreadyShownLeavesCaretScrollAndDocumentUntouched) {
    QByteArray lines;
    // Enough lines for the box to scroll and for a caret at position 200.
    for (int i = 0; i < 60; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    Write(QStringLiteral("t.txt"), lines);
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(200);
    Edit()->setTextCursor(cursor);
    // Scrolls after placing the caret, because setTextCursor may itself scroll to make the caret
    // visible.
    Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->maximum());
    const int scroll = Edit()->verticalScrollBar()->value();
    // The document's revision grows with each change, so it also reveals a replacement by the very
    // same text.
    const int revision = Edit()->document()->revision();

    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));

    EXPECT_EQ(Edit()->textCursor().position(), 200);
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(Edit()->document()->revision(), revision);
}

// The box compares the whole text, NUL and all, with its own, which never holds a NUL:
// a file whose text holds one replaces the box at every load, even when the box already
// shows what comes before the NUL.
TEST_F(TextBox, ReloadingATextWithANulReplacesTheBoxAndMovesTheCaretBack) {
    QByteArray lines;
    for (int i = 0; i < 60; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    // The length is given because the constructor would otherwise stop at the NUL, the first of
    // these 6 bytes.
    Write(QStringLiteral("t.txt"), lines + QByteArray("\0after", 6));
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    ASSERT_EQ(memo.Text(), MemoText::NormalizeLineBreaks(QString::fromLatin1(lines)));
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(200);
    Edit()->setTextCursor(cursor);
    const int revision = Edit()->document()->revision();

    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));

    EXPECT_EQ(Edit()->textCursor().position(), 0);
    EXPECT_NE(Edit()->document()->revision(), revision);
    EXPECT_EQ(memo.Text(), MemoText::NormalizeLineBreaks(QString::fromLatin1(lines)));
}

// The comparison is with the text as loaded, its line breaks made CR LF: a box that holds
// the file's bytes as they are, lone CR and all, still gets the loaded text.
TEST_F(TextBox, ABoxHoldingTheFilesRawTextGetsItWithCrLfBreaks) {
    memo.SetText(QStringLiteral("a\rb\nc"));
    Write(QStringLiteral("t.txt"), "a\rb\nc");
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    EXPECT_EQ(memo.Text(), QStringLiteral("a\r\nb\r\nc"));
}

// The capacity is the box's: only the part before the first NUL has to fit.
TEST_F(TextBox, ATextThatFitsBeforeItsNulIsShownHoweverLongTheFile) {
    const QByteArray fits(TMemo::kCapacity, 'x');
    // The file is more than three times the capacity long, yet exactly the capacity stands before
    // the NUL.
    Write(QStringLiteral("t.txt"), fits + '\0' + QByteArray(2 * TMemo::kCapacity, 'y'));
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    EXPECT_EQ(memo.Text().size(), TMemo::kCapacity);

    // One character too many before the NUL. The load throws and the box keeps the text of the
    // load before.
    Write(QStringLiteral("t.txt"), fits + "z" + '\0');
    EXPECT_THROW(memo.Lines().LoadFromFile(QStringLiteral("t.txt")), EOutOfResources);
    EXPECT_EQ(memo.Text().size(), TMemo::kCapacity);
}

TEST_F(TextBox, TypedTextIsPartOfTheTextAndTheNextLoadPutsTheFileBack) {
    Write(QStringLiteral("t.txt"), "first\r\nsecond");
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    QTextCursor cursor = Edit()->textCursor();
    cursor.movePosition(QTextCursor::End);
    Edit()->setTextCursor(cursor);
    // Goes straight into the widget, as typing does, so Text() has to read the widget and cannot
    // return a remembered copy of the loaded text.
    Edit()->insertPlainText(QStringLiteral("\ntyped"));
    EXPECT_EQ(memo.Text(), QStringLiteral("first\r\nsecond\r\ntyped"));

    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    EXPECT_EQ(memo.Text(), QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(Edit()->toPlainText(), QStringLiteral("first\nsecond"));
}

TEST_F(TextBox, ANewTextIsShownFromItsBeginning) {
    QByteArray lines;
    for (int i = 0; i < 60; ++i)
        lines += "line\n";
    Write(QStringLiteral("a.txt"), lines);
    // The added word makes the two texts differ; an identical text would leave the scroll position
    // where it was.
    Write(QStringLiteral("b.txt"), lines + "more");
    memo.Lines().LoadFromFile(QStringLiteral("a.txt"));
    Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->maximum());
    memo.Lines().LoadFromFile(QStringLiteral("b.txt"));
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Edit()->textCursor().position(), 0);
}

TEST_F(TextBox, TextBeyondTheCapacityFailsAndKeepsTheBoxAsItWas) {
    // One character beyond the limit; the end of the test sets a text of exactly kCapacity, which
    // still fits.
    const QString tooLong(TMemo::kCapacity + 1, u'x');
    try {
        memo.SetText(tooLong);
        FAIL() << "a text beyond the capacity must fail";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Text exceeds memo capacity"));
    }
    EXPECT_EQ(memo.Text(), QStringLiteral("before"));
    EXPECT_NO_THROW(memo.SetText(QString(TMemo::kCapacity, u'x')));
}

TEST_F(TextBox, LineBreaksThatGrowTheTextBeyondTheCapacityFail) {
    // The file itself is well below the capacity, but each LF becomes CR LF: 2 * (kCapacity / 2 +
    // 1) is at least one more than kCapacity, whether that is even or odd. The limit therefore
    // applies after the line breaks are converted.
    Write(QStringLiteral("t.txt"), QByteArray(TMemo::kCapacity / 2 + 1, '\n'));
    EXPECT_THROW(memo.Lines().LoadFromFile(QStringLiteral("t.txt")), EOutOfResources);
    EXPECT_EQ(memo.Text(), QStringLiteral("before"));
}

TEST_F(TextBox, TenPointFontIsThirteenPixelsHigh) {
    memo.SetFontSize(10);
    // At 96 dots per inch, 10 points are 10 * 96 / 72 = 13.33, rounded to 13. The font's Height
    // carries it as a negative number, the widget's pixel size as a positive one.
    EXPECT_EQ(memo.Font().Height, -13);
    EXPECT_EQ(Edit()->font().pixelSize(), 13);
}

} // namespace
