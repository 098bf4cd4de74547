/*
 * Keeps a text box's contents twice: text_ is the text that callers see, and the widget holds the
 * form made for display. SetText carries text_ to the widget, while typing comes back through the
 * textChanged signal. Loading a file compares first and replaces the text only if it differs.
 */
#include "Memo.h"

#include "Exceptions.h"
#include "MemoText.h"
#include "TextFile.h"
#include "Zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

class TMemo::View : public QPlainTextEdit {
  public:
    explicit View(QWidget* parent) : QPlainTextEdit(parent) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    // True while SetText fills the widget, so that the textChanged handler does not take the
    // display form back into text_.
    bool settingText = false;
};

TMemo::TMemo(TForm& owner) : TControl(owner, new View(ClientAreaOf(owner))) {
    view_ = static_cast<View*>(Widget());
    font_.Name = view_->font().family();
    font_.Height = -view_->fontInfo().pixelSize();
    textChanged_ = QObject::connect(view_, &QPlainTextEdit::textChanged, [this] {
        if (!view_->settingText) {
            text_ = MemoText::FromDisplayed(view_->toPlainText());
            crLfBreaksOnly_.reset();
        }
    });
}

TMemo::~TMemo() {
    // The handler writes to members of this object, so it must not run once they are being
    // destroyed.
    QObject::disconnect(textChanged_); // safe when the window has already deleted the widget
}

void TMemo::SetText(const QString& text) {
    if (text == text_)
        return; // the whole text, NUL and all: one that holds a NUL always replaces
    const QString taken = MemoText::UpToFirstNul(text);
    // Measured after the cut at the first NUL and before anything is changed, so a text that is
    // too long leaves the box as it was.
    if (taken.size() > kCapacity)
        throw EOutOfResources("Text exceeds memo capacity");
    text_ = taken;
    crLfBreaksOnly_.reset();
    view_->settingText = true;
    view_->setPlainText(MemoText::Displayed(text_));
    view_->settingText = false;
}

bool TMemo::Shows(const QString& text) const {
    if (text != text_)
        return false;
    // Worked out once for each text; whatever changes text_ must reset it.
    if (!crLfBreaksOnly_)
        crLfBreaksOnly_ = MemoText::HasCrLfBreaksOnly(text_);
    return *crLfBreaksOnly_;
}

void TMemo::SetFontSize(int points) {
    font_.SetSize(points);
    ApplyFont();
}

bool TMemo::ShowsWholeText() const {
    return view_->verticalScrollBar()->maximum() == 0;
}

std::vector<QString> TMemo::WrappedLines() const {
    std::vector<QString> wrapped;
    QTextDocument* document = view_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        if (block.layout()->lineCount() > 1)
            wrapped.push_back(block.text());
    }
    return wrapped;
}

QString TMemo::FontFamilyInUse() const {
    return QFontInfo(view_->font()).family();
}

void TMemo::SetFont(const TFont& font) {
    font_ = font;
    ApplyFont();
}

void TMemo::ApplyFont() {
    // font_ stays as designed and only the widget's font is scaled, so repeated zooming does not
    // add up.
    view_->setFont(Zoom::Scaled(font_.ToQFont(), ZoomPercent()));
}

void TMemo::ApplyZoom() {
    TControl::ApplyZoom();
    ApplyFont();
}

void TMemoStrings::Add(const QString& line) {
    memo_.SetText(MemoText::AddLine(memo_.Text(), line));
}

void TMemoStrings::LoadFromFile(const QString& fileName) {
    const QString text = TextFile::Read(fileName, TMemo::kCapacity);
    // Compares the text as read: a file with bare LF breaks does not match here, but once
    // normalised it may equal the present text, and SetText then changes nothing.
    if (memo_.Shows(text))
        return; // the box is left untouched
    memo_.SetText(MemoText::NormalizeLineBreaks(text));
}
