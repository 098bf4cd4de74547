#pragma once

class TControl;
class TForm;

// The keyboard as the learner uses it, for tests that know only the platform's classes:
// the keys go to the widget that has the focus, which handles them as the toolkit does.

// Shows `form` and makes its window the active one, as the window system does when the
// learner opens it. False when the window did not become active.
bool ShowActive(TForm& form);
// Gives `control` the keyboard focus, as a click into it does.
void GiveFocus(TControl& control);
// Whether `control` has the keyboard focus.
bool HasFocus(const TControl& control);
// Presses and releases Tab (Shift+Tab with `backwards`) in the widget that has the focus.
// False when no widget has it.
bool PressTab(bool backwards = false);
// Shows `form` active and presses `keys`, e.g. "F9" or "Alt+Up", as the learner does: they
// go to the widget that has the focus (the window when none has it), shortcuts first.
void PressKeys(TForm& form, const char* keys);
