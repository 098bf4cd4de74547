#include "Menus.h"

#include "Form.h"
#include "NativeWidget.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TPopupMenu::TPopupMenu(TForm& owner) : owner_(owner), menu_(new QMenu(NativeWidget(owner))) {}

void TPopupMenu::Popup(int screenX, int screenY) {
    menu_->popup(QPoint(screenX, screenY));
}

TMenuItem::TMenuItem(TPopupMenu& menu)
    : menu_(menu), action_(new QAction(NativeWidget(menu.Owner()))) {
    action_->setShortcutContext(Qt::WindowShortcut);
    action_->setShortcutVisibleInContextMenu(true);
    menu_.menu_->addAction(action_);
    NativeWidget(menu.Owner())->addAction(action_); // the shortcut, with the menu closed
    triggered_ = QObject::connect(action_, &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem() {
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
void TMenuItem::SetShortCut(const String& keys) {
    action_->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
}

bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}
void TMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

void TMenuItem::Click() {
    if (Enabled() && onClick_)
        menu_.Owner().Host().Dispatch([this] { onClick_(this); });
}
