/*
 * Builds a small C++ source editor on Qt's plain text widget. Each edited line passes through a
 * highlighter that paints in layers, later ones over earlier ones, while the view handles
 * indentation and draws the line numbers in a strip beside the text. The outer class forwards to
 * the view, reports text changes to its handler and remembers which line is marked. Lines and
 * columns count from 1 at its interface and from 0 inside Qt's document, hence the conversions by
 * one.
 */
#include "CodeEditor.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <array>

namespace {

QTextCharFormat Coloured(const QColor& colour, bool bold = false, bool italic = false) {
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

// C++ in the colours of a common editor; a /* */ comment may span lines (block state 1).
class CppHighlighter : public QSyntaxHighlighter {
  public:
    explicit CppHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

  protected:
    // The order matters, since each setFormat replaces the colours set before it on the same
    // characters. In `return "if"; // for` the rules first colour all three keywords, then the
    // text and the comment take back "if" and "for".
    void highlightBlock(const QString& text) override {
        for (const Rule& rule : Rules()) {
            for (auto match = rule.pattern.globalMatch(text); match.hasNext();) {
                const auto found = match.next();
                setFormat(static_cast<int>(found.capturedStart()),
                          static_cast<int>(found.capturedLength()), rule.format);
            }
        }
        HighlightTextsAndComments(text);
        HighlightBlockComments(text);
    }

  private:
    // The rules apply in array order. The preprocessor rule stands last, so in `#if 1` it covers
    // the colours that the keyword and the number have just received.
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    // Built on first use and kept, so the patterns are not built again for every line that is
    // highlighted.
    static const std::array<Rule, 5>& Rules() {
        static const std::array<Rule, 5> rules{{
            {QRegularExpression(R"(\b(?:if|else|for|while|do|break|continue|return|const|)"
                                R"(static_cast|true|false|auto|std|numbers)\b)"),
             Coloured(QColor(0x00, 0x00, 0x99), true)},
            {QRegularExpression(R"(\b(?:int|double|bool|String|TCanvas|void)\b)"),
             Coloured(QColor(0x00, 0x66, 0x88), true)},
            {QRegularExpression(R"(\b(?:\d+\.?\d*(?:[eE][-+]?\d+)?|\.\d+)\b)"),
             Coloured(QColor(0x99, 0x33, 0x00))},
            {QRegularExpression(R"(^\s*#.*)"), Coloured(QColor(0x66, 0x33, 0x99))},
        }};
        return rules;
    }

    // Texts and line comments, left to right: "//" within a text is text, and quotes
    // within a comment are comment.
    void HighlightTextsAndComments(const QString& text) {
        // A backslash takes the next character with it, so `"a\"b"` is one text. A quote that is
        // never closed on its line matches nothing and stays uncoloured.
        static const QRegularExpression either(R"("(?:[^"\\]|\\.)*"|//.*)");
        static const QTextCharFormat texts = Coloured(QColor(0x00, 0x77, 0x00));
        static const QTextCharFormat comments = Coloured(QColor(0x6A, 0x6A, 0x6A), false, true);
        for (auto match = either.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            setFormat(static_cast<int>(found.capturedStart()),
                      static_cast<int>(found.capturedLength()),
                      found.captured().startsWith(QLatin1Char('"')) ? texts : comments);
        }
    }

    // The block state carries an open comment to the next line; when it changes, Qt highlights the
    // following line too, so opening or closing a comment recolours the lines below.
    void HighlightBlockComments(const QString& text) {
        static const QRegularExpression start(R"(/\*)"), end(R"(\*/)");
        const QTextCharFormat comment = Coloured(QColor(0x6A, 0x6A, 0x6A), false, true);
        setCurrentBlockState(0);
        qsizetype from = previousBlockState() == 1 ? 0 : text.indexOf(start);
        while (from >= 0) {
            const auto closing = end.match(text, from + (previousBlockState() == 1 ? 0 : 2));
            qsizetype length = 0;
            if (closing.hasMatch()) {
                length = closing.capturedEnd() - from;
            } else {
                setCurrentBlockState(1);
                length = text.size() - from;
            }
            setFormat(static_cast<int>(from), static_cast<int>(length), comment);
            if (!closing.hasMatch())
                break;
            from = text.indexOf(start, from + length);
        }
    }
};

} // namespace

// The editor with a margin of line numbers on its left, painted by a child widget.
class TCodeEditor::View : public QPlainTextEdit {
  public:
    explicit View(QWidget* parent) : QPlainTextEdit(parent), margin_(new Margin(*this)) {
        setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        setLineWrapMode(QPlainTextEdit::NoWrap);
        // Measured after the font is set, since the width of a space depends on it.
        setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
        // The document is the highlighter's parent and deletes it.
        new CppHighlighter(document());
        connect(this, &QPlainTextEdit::blockCountChanged, [this] { FitMargin(); });
        // The margin follows the text: a vertical scroll shifts what is already painted, any other
        // update repaints just the same band of rows.
        connect(this, &QPlainTextEdit::updateRequest, [this](const QRect& area, int dy) {
            if (dy != 0)
                margin_->scroll(0, dy);
            else
                margin_->update(0, area.y(), margin_->width(), area.height());
        });
        FitMargin();
    }

    // Extra selections lie over the text without changing the document, so marking neither reports
    // a text change nor enters the undo history. A line of 0 or one past the end leaves the list
    // empty, which removes the old mark.
    void Mark(int line) {
        QList<QTextEdit::ExtraSelection> selections;
        const QTextBlock block = document()->findBlockByNumber(line - 1);
        if (line > 0 && block.isValid()) {
            QTextEdit::ExtraSelection marked;
            marked.format.setBackground(QColor(0xFF, 0xF0, 0xA0));
            marked.format.setProperty(QTextFormat::FullWidthSelection, true);
            marked.cursor = QTextCursor(block);
            selections.append(marked);
        }
        setExtraSelections(selections);
    }

  protected:
    // Enter keeps the line's indent, one level more after "{"; "}" at the start of a line
    // takes a level back, as code editors do.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        QTextCursor caret = textCursor();
        // Only the text left of the caret counts: Enter in the middle of a line looks at what
        // stays behind on it.
        const QString before = caret.block().text().left(caret.positionInBlock());
        const QString indent = LeadingWhitespace(before);
        if (enter && plain) {
            const bool opens = before.trimmed().endsWith(QLatin1Char('{'));
            // After `    if (x) {` the new line starts with 8 spaces: the 4 copied and 4 for the
            // brace.
            caret.insertText(QStringLiteral("\n") + indent +
                             (opens ? QString(kIndent, QLatin1Char(' ')) : QString()));
            setTextCursor(caret);
            return;
        }
        if (event->text() == QStringLiteral("}") && before.trimmed().isEmpty() &&
            !before.isEmpty()) {
            // Selects up to four characters to the left, which the brace then replaces: 8 spaces
            // become 4 and the brace, 2 spaces just the brace.
            caret.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                               static_cast<int>(qMin<qsizetype>(kIndent, before.size())));
            caret.insertText(QStringLiteral("}"));
            setTextCursor(caret);
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    static constexpr int kIndent = 4;

    static QString LeadingWhitespace(const QString& line) {
        qsizetype length = 0;
        while (length < line.size() && line[length].isSpace())
            ++length;
        return line.left(length);
    }

    // Puts the margin into the strip that FitMargin keeps free of text; both take the width from
    // MarginWidth, so they agree.
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        const QRect inside = contentsRect();
        margin_->setGeometry(inside.left(), inside.top(), MarginWidth(), inside.height());
    }

  private:
    class Margin : public QWidget {
      public:
        explicit Margin(View& editor) : QWidget(&editor), editor_(editor) {}

      protected:
        void paintEvent(QPaintEvent*) override { editor_.PaintMargin(*this); }

      private:
        View& editor_;
    };

    int MarginWidth() const {
        const int digits = static_cast<int>(QString::number(qMax(1, blockCount())).size());
        return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(2, digits);
    }
    void FitMargin() { setViewportMargins(MarginWidth(), 0, 0, 0); }

    void PaintMargin(QWidget& margin) {
        QPainter painter(&margin);
        painter.fillRect(margin.rect(), palette().color(QPalette::AlternateBase));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const int top0 = static_cast<int>(contentOffset().y());
        // Starts at the first visible line and stops below the margin's lower edge, so the cost
        // depends on the window's height, not the document's length.
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF box = blockBoundingGeometry(block).translated(0, top0);
            if (box.top() > margin.height())
                break;
            painter.drawText(0, static_cast<int>(box.top()), margin.width() - 4,
                             fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
    }

    Margin* margin_;
};

TCodeEditor::TCodeEditor(TForm& owner) : TControl(owner, new View(ClientAreaOf(owner))) {
    view_ = static_cast<View*>(Widget());
    // The handler captures this object, so the connection is kept for the destructor to cut.
    textChanged_ = QObject::connect(view_, &QPlainTextEdit::textChanged, [this] {
        if (onChange_)
            onChange_(this);
    });
}

TCodeEditor::~TCodeEditor() {
    QObject::disconnect(textChanged_); // safe when the window has already deleted the widget
}

String TCodeEditor::Text() const {
    return view_->toPlainText();
}

// The change handler runs during setPlainText, before the old mark is cleared.
void TCodeEditor::SetText(const String& text) {
    view_->setPlainText(text);
    MarkLine(0);
}

void TCodeEditor::MarkLine(int line) {
    if (line == markedLine_)
        return;
    markedLine_ = line;
    view_->Mark(line);
    const QTextBlock block = view_->document()->findBlockByNumber(line - 1);
    // The caret moves to the marked line only while the editor lacks the focus, so marking does
    // not pull it away from someone typing.
    if (line > 0 && block.isValid() && !view_->hasFocus()) {
        QTextCursor caret(block);
        view_->setTextCursor(caret);
        view_->ensureCursorVisible();
    }
}

void TCodeEditor::PlaceCaret(int line, int column) {
    const QTextBlock block = view_->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor caret(block);
    // A column past the end stops at the end of the line: column 10 on a line of 5 characters
    // moves 5 to the right.
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                       qMin(column - 1, static_cast<int>(block.text().size())));
    view_->setTextCursor(caret);
    view_->ensureCursorVisible();
}

int TCodeEditor::CaretLine() const {
    return view_->textCursor().blockNumber() + 1;
}

int TCodeEditor::CaretColumn() const {
    return view_->textCursor().positionInBlock() + 1;
}

void TCodeEditor::SetFocus() {
    view_->setFocus(Qt::OtherFocusReason);
}
