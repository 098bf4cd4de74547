/*
 * Popup menus and their items, built on QMenu and QAction. An item hands its action to its menu,
 * which puts it on the window or on the controls that open the menu, as the action's shortcut
 * context says. That context is the only record of an item's scope, so the actions are placed
 * again when it changes or a control joins. A choice or a key press arrives through
 * QAction::triggered at Click, which goes on to the window's dispatcher.
 */
#include "Menus.h"

#include "Form.h"
#include "NativeWidget.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

TPopupMenu::TPopupMenu(TForm& owner) : owner_(owner), menu_(new QMenu(NativeWidget(owner))) {}

void TPopupMenu::Popup(int screenX, int screenY) {
    menu_->popup(QPoint(screenX, screenY));
}

void TPopupMenu::AddControl(QWidget& control) {
    if (std::find(controls_.begin(), controls_.end(), &control) != controls_.end())
        return;
    controls_.emplace_back(&control);
    // Items made before the control joined get their shortcuts here; later ones are placed by
    // their own constructor.
    for (QAction* action : menu_->actions())
        PlaceShortCut(*action);
}

void TPopupMenu::RemoveControl(QWidget& control) {
    std::erase(controls_, &control);
    // Qt ignores the removal of an action the widget does not have, so window-wide items need no
    // test.
    for (QAction* action : menu_->actions())
        control.removeAction(action);
}

// Qt runs an action's shortcut where the action belongs to a widget: a window's shortcut
// belongs to the window, and a control's to each control that opens the menu, where it
// works only while that control has the focus.
void TPopupMenu::PlaceShortCut(QAction& action) {
    QWidget* window = NativeWidget(owner_);
    const bool onControls = action.shortcutContext() == Qt::WidgetShortcut;
    if (onControls)
        window->removeAction(&action);
    else
        window->addAction(&action);
    for (const QPointer<QWidget>& control : controls_) {
        // A control deleted without RemoveControl leaves a null QPointer in the list.
        if (!control)
            continue;
        if (onControls)
            control->addAction(&action);
        else
            control->removeAction(&action);
    }
}

TMenuItem::TMenuItem(TPopupMenu& menu)
    : menu_(menu), action_(new QAction(NativeWidget(menu.Owner()))) {
    action_->setShortcutContext(Qt::WindowShortcut);
    action_->setShortcutVisibleInContextMenu(true);
    menu_.menu_->addAction(action_);
    menu_.PlaceShortCut(*action_); // the shortcut, with the menu closed
    triggered_ = QObject::connect(action_, &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem() {
    // The window owns the action, which can outlive the item, while the connected lambda holds
    // this.
    QObject::disconnect(triggered_); // safe when the window has already deleted the action
}

String TMenuItem::Caption() const {
    return action_->text();
}
void TMenuItem::SetCaption(const String& caption) {
    action_->setText(caption);
}

String TMenuItem::ShortCut() const {
    return action_->shortcut().toString(QKeySequence::PortableText);
}
void TMenuItem::SetShortCut(const String& keys, TShortCutScope scope) {
    action_->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    // The context comes before PlaceShortCut, which reads it to choose the widgets.
    action_->setShortcutContext(scope == TShortCutScope::PopupControl ? Qt::WidgetShortcut
                                                                      : Qt::WindowShortcut);
    menu_.PlaceShortCut(*action_);
}

TShortCutScope TMenuItem::ShortCutScope() const {
    return action_->shortcutContext() == Qt::WidgetShortcut ? TShortCutScope::PopupControl
                                                            : TShortCutScope::Window;
}

bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}
void TMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

void TMenuItem::Click() {
    // The test serves direct callers: Qt does not trigger a disabled action.
    if (Enabled() && onClick_)
        menu_.Owner().Host().Dispatch([this] { onClick_(this); });
}
