#pragma once

#include "Control.h"
#include "Font.h"

#include <QMetaObject>
#include <QString>
#include <optional>
#include <vector>

class TMemo;

// The lines of a text box.
class TMemoStrings {
  public:
    explicit TMemoStrings(TMemo& memo) : memo_(memo) {}
    // Appends a line by the adding rule of MemoText::AddLine; its characters go in as they are.
    void Add(const QString& line);
    // Replaces the whole text by a text file's, with its line breaks made CR LF; a text
    // equal to the box's leaves the box untouched, caret and scroll position included.
    void LoadFromFile(const QString& fileName);

  private:
    TMemo& memo_;
};

// A plain multi-line text box: lines wrap at its width, no scroll bars, Tab moves the
// focus on, and the learner may type into it. Ctrl+C copies the selected text, and with
// nothing selected leaves the clipboard alone.
class TMemo : public TControl {
  public:
    // The most characters the box takes; loading a longer text fails.
    static constexpr qsizetype kCapacity = qsizetype{256} * 1024;

    explicit TMemo(TForm& owner);
    ~TMemo() override;

    QString Text() const { return text_; }
    // Whether a text, once its line breaks are made CR LF, is the present one: it is when
    // it already equals the present text and that has CR LF breaks only. Loading the text
    // that the box shows then costs no more than comparing them.
    bool Shows(const QString& text) const;
    // A text equal to the present one, character for character, changes nothing;
    // any other replaces it, taken up to its first NUL and shown from its beginning.
    void SetText(const QString& text);
    TMemoStrings& Lines() { return lines_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    void SetFontSize(int points);
    // Whether the box shows its whole text, with nothing to scroll to, once laid out.
    bool ShowsWholeText() const;
    // The lines that the box wraps onto more than one row, as it lays them out now.
    std::vector<QString> WrappedLines() const;
    // The font family the box really draws with: the font's own, or the system's
    // substitute where that is not installed.
    QString FontFamilyInUse() const;

  private:
    class View;
    void ApplyFont();
    void ApplyZoom() override;

    View* view_;
    QString text_;
    mutable std::optional<bool> crLfBreaksOnly_; // of text_, once asked
    TFont font_;
    TMemoStrings lines_{*this};
    QMetaObject::Connection textChanged_;
};
