#pragma once

#include "Control.h"
#include "StringType.h"

// A line of text that the learner reads and cannot change; a screen reader reads it as
// static text, and tells a new caption.
class TLabel : public TControl {
  public:
    explicit TLabel(TForm& owner);

    String Caption() const;
    void SetCaption(const String& caption);
    // A message line: a screen reader reads the caption as the label's name, and announces
    // each new one (as a new description, the same text).
    void SetAnnouncesCaption(bool announces) { announces_ = announces; }
    // A caption too long for the label shows its start and its end with "…" between them
    // (a file's folder and name); Caption() and a screen reader keep it whole.
    void SetElidesCaption(bool elides) { elides_ = elides; }
    // The control that the label names: a screen reader reads the label as its name, and
    // Alt with the caption's underlined letter (after "&") moves the focus to it.
    void SetFocusControl(TControl& control);

  private:
    bool announces_ = false;
    bool elides_ = false;
    String caption_;
};
