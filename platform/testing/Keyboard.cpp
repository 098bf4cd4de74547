/*
 * Plays keyboard input by sending Qt events straight to widgets, so no window system has to
 * deliver the keys. The target comes from QApplication's focus widget, which the whole process
 * shares; a test therefore shows the form and sets the focus before it presses Tab.
 */
#include "Keyboard.h"

#include "Control.h"
#include "Form.h"
#include "NativeWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

bool ShowActive(TForm& form) {
    form.Show();
    QWidget* window = NativeWidget(form);
    window->activateWindow();
    // The activation may arrive as an event, so pending events are handled before the active
    // window is asked for.
    QApplication::processEvents();
    return QApplication::activeWindow() == window;
}

void GiveFocus(TControl& control) {
    NativeWidget(control)->setFocus(Qt::MouseFocusReason);
}

bool HasFocus(const TControl& control) {
    return QApplication::focusWidget() == NativeWidget(control);
}

bool PressTab(bool backwards) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
    const int key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
    // with its text, as a keyboard's Tab comes: a text box that keeps Tab types it
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\t"));
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\t"));
    QApplication::sendEvent(focused, &press);
    // The press may have moved the focus, so the release goes to the widget that has it now.
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    return true;
}

void PressKeys(TForm& form, const char* keys) {
    ShowActive(form);
    QWidget* window = NativeWidget(form);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    // Portable text keeps key names such as "Alt+Up" independent of the system's language.
    QTest::keySequence(target, QKeySequence(QString::fromUtf8(keys), QKeySequence::PortableText));
}
