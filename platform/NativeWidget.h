#pragma once

class QWidget;
class TControl;
class TForm;

// The Qt widget behind a control or a form: for the platform's own code and its tests,
// never for the program, which knows only the platform's classes.
QWidget* NativeWidget(const TControl& control);
QWidget* NativeWidget(const TForm& form);
// Shows a control at its form's zoom, when the form's zoom changes.
void ApplyZoom(TControl& control);
