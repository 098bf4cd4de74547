#pragma once

#include "Control.h"
#include "StringType.h"

#include <vector>

// A list of lines that the learner reads and cannot change: Tab reaches it, the arrows move
// through its lines, and a screen reader reads each line as an item of the list.
class TListBox : public TControl {
  public:
    explicit TListBox(TForm& owner);

    std::vector<String> Items() const;
    // Lines equal to the present ones change nothing; otherwise the list shows the new ones,
    // keeping the line the learner stands on where it still exists.
    void SetItems(const std::vector<String>& items);
};
