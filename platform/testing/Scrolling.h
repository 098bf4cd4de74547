#pragma once

class TControl;

// Whether a control that scrolls (an editor, a list, a text view) shows all it holds without
// being scrolled, sideways or down, at the size its window gives it now.
bool ShowsAllOfIt(const TControl& control);
