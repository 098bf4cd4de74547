/*
 * Drives the code editor through its own methods and through the Qt text widget beneath it, and
 * checks caret, line mark, colours and indentation. Texts go in through SetText; the effects are
 * read back from the editor or, where it has no method for them, from the widget reached by
 * View(). ColourAt() looks up what the highlighter assigned to one character, so the colour tests
 * compare characters with each other and fix no actual colour. The last test concerns an image and
 * a bitmap and leaves the editor alone.
 */
#include "CodeEditor.h"

#include "ApplicationOnVirtualClock.h"
#include "Form.h"
#include "Image.h"
#include "NativeWidget.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The code editor on a form of its own.
class CodeEditor : public testing::Test {
  protected:
    // The order matters: the form is built on the host's application and the editor on the form,
    // and they are destroyed in reverse.
    ApplicationOnVirtualClock host;
    TForm form{host.Application()};
    TCodeEditor editor{form};

    // The cast is unchecked, so it holds only as long as the editor's native widget is a
    // QPlainTextEdit.
    QPlainTextEdit& View() { return *static_cast<QPlainTextEdit*>(NativeWidget(editor)); }
    // The colour the highlighter gives the character at `column` (from 0) of `line` (from 1).
    QColor ColourAt(int line, int column) {
        const QTextBlock block = View().document()->findBlockByNumber(line - 1);
        // A syntax highlighter stores its formats in the block's layout and not in the document's
        // character formats, so a text cursor would not report these colours.
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (column >= range.start && column < range.start + range.length)
                return range.format.foreground().color();
        // An invalid colour stands for a character that no range covers. Two such characters
        // compare equal, and both differ from a coloured one.
        return {};
    }
};

TEST_F(CodeEditor, TheCaretGoesToALineAndColumnAndStaysWithinTheLine) {
    editor.SetText("int a = 1;\n  a = a + 2;\n");
    const struct {
        int line, column, caretLine, caretColumn;
    } places[] = {{2, 3, 2, 3}, {1, 1, 1, 1}, {1, 99, 1, 11}, {2, 12, 2, 12}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.line * 100 + place.column);
        editor.PlaceCaret(place.line, place.column);
        EXPECT_EQ(editor.CaretLine(), place.caretLine);
        EXPECT_EQ(editor.CaretColumn(), place.caretColumn);
    }
}

TEST_F(CodeEditor, OneLineIsMarkedUntilTheMarkMovesOrANewTextComes) {
    editor.SetText("a\nb\nc");
    editor.MarkLine(2);
    ASSERT_EQ(View().extraSelections().size(), 1);
    EXPECT_EQ(View().extraSelections()[0].cursor.blockNumber(), 1);
    editor.MarkLine(3);
    ASSERT_EQ(View().extraSelections().size(), 1);
    EXPECT_EQ(View().extraSelections()[0].cursor.blockNumber(), 2);
    editor.SetText("x");
    EXPECT_EQ(editor.MarkedLine(), 0);
    EXPECT_TRUE(View().extraSelections().isEmpty());
}

TEST_F(CodeEditor, CommentsKeywordsAndTextsHaveColoursOfTheirOwn) {
    editor.SetText("int a = 1; /* a\ncomment */ for (;;) {}\nTextOut(0, 0, \"if\"); // x");
    const QColor plain = ColourAt(1, 4); // "a"
    // Column 11 is the first slash of the comment that stays open at the end of this line.
    const QColor comment = ColourAt(1, 11);
    EXPECT_NE(ColourAt(1, 0), plain) << "int";
    EXPECT_NE(comment, plain);
    EXPECT_EQ(ColourAt(2, 0), comment) << "a comment goes on to the next line";
    EXPECT_NE(ColourAt(2, 11), comment) << "for, after the comment's end";
    // Column 14 is the opening quote and 15 the "i" of "if".
    EXPECT_EQ(ColourAt(3, 15), ColourAt(3, 14)) << "a keyword within a text is text";
    EXPECT_EQ(ColourAt(3, 22), comment);
}

TEST_F(CodeEditor, SlashesWithinATextAreTextAndQuotesWithinACommentAreComment) {
    editor.SetText("TextOut(0, 0, \"a // b\"); int c;\n// \"x\" int");
    const QColor text = ColourAt(1, 14);
    const QColor comment = ColourAt(2, 0);
    EXPECT_NE(text, comment);
    EXPECT_EQ(ColourAt(1, 17), text) << "the slashes";
    EXPECT_EQ(ColourAt(1, 20), text) << "after them, within the text";
    EXPECT_NE(ColourAt(1, 25), comment) << "int, after the text";
    EXPECT_EQ(ColourAt(2, 3), comment) << "a quote within the comment";
    EXPECT_EQ(ColourAt(2, 8), comment) << "int within the comment";
}

// Typing as in any code editor: Enter keeps the indent, one level more after "{", and "}"
// at a line's start takes a level back.
TEST_F(CodeEditor, EnterKeepsTheIndentAndBracesMoveIt) {
    const struct {
        const char* name;
        const char* text;
        const char* typed; // '\n' for Enter
        const char* result;
    } cases[] = {
        {"after a brace", "for (;;) {", "\nx;", "for (;;) {\n    x;"},
        {"kept", "    a;", "\nb;", "    a;\n    b;"},
        {"brace closes a level", "if (a) {", "\nb;\n}", "if (a) {\n    b;\n}"},
        {"nested", "    {", "\n{\n}", "    {\n        {\n        }"},
        {"brace within a line", "a", " }", "a }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.SetText(c.text);
        // Typing happens at the widget's caret, so it has to stand after the given text first.
        View().moveCursor(QTextCursor::End);
        for (const char* key = c.typed; *key; ++key) {
            // Enter goes in as a key press, since the indent is the editor's answer to the key. In
            // the nested case it adds 8 spaces after the first brace and 12 after the second, and
            // the closing brace goes back to 8.
            if (*key == '\n')
                QTest::keyClick(&View(), Qt::Key_Return);
            else
                QTest::keyClicks(&View(), QString(QLatin1Char(*key)));
        }
        EXPECT_EQ(editor.Text(), String(c.result));
    }
}

TEST_F(CodeEditor, APictureCopiedIntoAnImageComesWithAFreshPenBrushAndFont) {
    TImage image(form);
    image.SetBounds(0, 0, 4, 3);
    TBitmap picture(4, 3);
    picture.Canvas()->SetPixel(1, 1, clRed);
    // Colours other than the defaults, so that the reset by AssignPicture can be seen below.
    image.Canvas()->Pen.Color = clBlue;
    image.Canvas()->Brush.Color = clRed;
    image.AssignPicture(picture);
    EXPECT_EQ(image.Picture()->Canvas()->Pixel(1, 1), clRed);
    EXPECT_EQ(image.Picture()->Canvas()->Pixel(0, 0), clWhite);
    EXPECT_EQ(image.Canvas()->Pen.Color, clBlack);
    EXPECT_EQ(image.Canvas()->Brush.Color, clWhite);
    // Changes the source after the assignment: if both shared their pixels, the image would turn
    // red here too.
    picture.Canvas()->SetPixel(0, 0, clRed);
    EXPECT_EQ(image.Picture()->Canvas()->Pixel(0, 0), clWhite) << "a copy, not the picture";
}

} // namespace
