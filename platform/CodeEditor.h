#pragma once

#include "Control.h"
#include "StringType.h"

#include <QMetaObject>

// A text box for a program: lines numbered in a margin, C++ in colours (keywords, types,
// numbers, texts, comments), a fixed-width font, no wrapping. One line can be marked, as
// the line that runs or the line of an error.
class TCodeEditor : public TControl {
  public:
    explicit TCodeEditor(TForm& owner);
    ~TCodeEditor() override;

    String Text() const;
    // Replaces the whole text; the caret goes to its start.
    void SetText(const String& text);
    // Marks line `line` (from 1) and scrolls it into view; 0 takes the mark away.
    void MarkLine(int line);
    int MarkedLine() const { return markedLine_; }
    // Puts the caret at `column` (from 1, in characters) of `line` and shows it.
    void PlaceCaret(int line, int column);
    int CaretLine() const;
    int CaretColumn() const;
    // Gives the editor the keyboard focus.
    void SetFocus();
    // Runs on every change of the text, the program's own SetText included.
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

  private:
    class View;
    View* view_;
    int markedLine_ = 0;
    TNotifyEvent onChange_;
    QMetaObject::Connection textChanged_;
};
