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
    // The control that the label names: a screen reader reads the label as its name, and
    // Alt with the caption's underlined letter (after "&") moves the focus to it.
    void SetFocusControl(TControl& control);
};
