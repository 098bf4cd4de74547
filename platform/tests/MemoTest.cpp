#include "Memo.h"

#include "ApplicationOnVirtualClock.h"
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
#include <gtest/gtest.h>

namespace {

// A text box on a form of its own, and a working directory for the files it loads.
class TextBox : public testing::Test {
  protected:
    ApplicationOnVirtualClock host;
    TForm form{host.Application()};
    TMemo memo{form};
    QTemporaryDir dir;
    QString previousDir = QDir::currentPath();

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        memo.SetText(QStringLiteral("before"));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(NativeWidget(memo)); }
};

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    const char16_t* text;
};

const DecodeCase kDecodeCases[] = {
    {"utf8_mark", "\xEF\xBB\xBFP\xC5\x99\xC3\xADklad", u"Příklad"},
    {"utf16le_mark",
     QByteArray("\xFF\xFE"
                "A\0\x0D\x01",
                6),
     u"Ač"},
    {"utf16be_mark", QByteArray("\xFE\xFF\0A\x01\x0D", 6), u"Ač"},
    {"no_mark_is_windows_1250", "\xE8\x9A\x9E\xF8 \xC8\x8A\x8E\xD8", u"čšžř ČŠŽŘ"},
    {"utf8_without_mark_shows_as_windows_1250", "\xC5\x99", u"Ĺ™"},
    {"invalid_utf8_gives_empty_text",
     "\xEF\xBB\xBF"
     "ab\xFF"
     "cd",
     u""},
    {"utf8_cut_off_at_the_end_gives_empty_text",
     "\xEF\xBB\xBF"
     "ab\xC3",
     u""},
    {"utf8_surrogate_encoding_gives_empty_text", "\xEF\xBB\xBF\xED\xA0\x80", u""},
    {"utf16_odd_last_byte_ignored",
     QByteArray("\xFF\xFE"
                "A\0B",
                5),
     u"A"},
    {"utf16le_without_mark_stops_at_first_nul", QByteArray("H\0i\0", 4), u"H"},
    {"shorter_than_a_mark", "\xEF\xBB", u"ď»"},
    {"second_mark_is_text",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "a",
     u"\uFEFFa"},
    {"lf", "a\nb", u"a\r\nb"},
    {"cr", "a\rb", u"a\r\nb"},
    {"crlf", "a\r\nb\r\n", u"a\r\nb\r\n"},
    {"lf_cr_gives_empty_line", "a\n\rb", u"a\r\n\r\nb"},
    {"cr_cr_lf_gives_empty_line", "a\r\r\nb", u"a\r\n\r\nb"},
    {"text_up_to_first_nul", QByteArray("ab\0cd", 5), u"ab"},
    {"empty_file", "", u""},
    {"mark_only", "\xEF\xBB\xBF", u""},
    {"utf16_mark_only", "\xFF\xFE", u""},
};

class Decoding : public TextBox, public testing::WithParamInterface<DecodeCase> {};

TEST_P(Decoding, LoadedFileShowsItsDecodedTextWithCrLfLineBreaks) {
    Write(QStringLiteral("t.txt"), GetParam().bytes);
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    EXPECT_EQ(memo.Text(), QStringView(GetParam().text).toString());
}

INSTANTIATE_TEST_SUITE_P(Files, Decoding, testing::ValuesIn(kDecodeCases), NameOfRow());

TEST_F(TextBox, ALoneCrLineShowsAsOneBlankLine) {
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
    for (int i = 0; i < 60; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    Write(QStringLiteral("t.txt"), lines);
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(200);
    Edit()->setTextCursor(cursor);
    Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->maximum());
    const int scroll = Edit()->verticalScrollBar()->value();
    const int revision = Edit()->document()->revision();

    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));

    EXPECT_EQ(Edit()->textCursor().position(), 200);
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(Edit()->document()->revision(), revision);
}

TEST_F(TextBox, TypedTextIsPartOfTheTextAndTheNextLoadPutsTheFileBack) {
    Write(QStringLiteral("t.txt"), "first\r\nsecond");
    memo.Lines().LoadFromFile(QStringLiteral("t.txt"));
    QTextCursor cursor = Edit()->textCursor();
    cursor.movePosition(QTextCursor::End);
    Edit()->setTextCursor(cursor);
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
    Write(QStringLiteral("b.txt"), lines + "more");
    memo.Lines().LoadFromFile(QStringLiteral("a.txt"));
    Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->maximum());
    memo.Lines().LoadFromFile(QStringLiteral("b.txt"));
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Edit()->textCursor().position(), 0);
}

TEST_F(TextBox, TextBeyondTheCapacityFailsAndKeepsTheBoxAsItWas) {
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
    Write(QStringLiteral("t.txt"), QByteArray(TMemo::kCapacity / 2 + 1, '\n'));
    EXPECT_THROW(memo.Lines().LoadFromFile(QStringLiteral("t.txt")), EOutOfResources);
    EXPECT_EQ(memo.Text(), QStringLiteral("before"));
}

TEST_F(TextBox, TenPointFontIsThirteenPixelsHigh) {
    memo.SetFontSize(10);
    EXPECT_EQ(memo.Font().Height, -13);
    EXPECT_EQ(Edit()->font().pixelSize(), 13);
}

} // namespace
