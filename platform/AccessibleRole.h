#pragma once

#include <QAccessible>

class QWidget;

// Gives a widget the role that screen readers are told, where Qt would tell a plain widget's
// (a filler): a window for a form, a picture for an image. Must come before anything asks for
// the widget's accessible interface, since Qt keeps the first one it has made.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);
// Makes a window that is never shown silent: neither it nor any widget in it tells a screen
// reader anything. Must come before its widgets are made.
void SetUnheard(QWidget& window);
