/*
 * Shows a caption in a QLabel and keeps the full text beside it, since the widget may hold only a
 * shortened form.
 */
#include "Label.h"

#include "NativeWidget.h"

#include <QAccessible>
#include <QLabel>

TLabel::TLabel(TForm& owner) : TControl(owner, new QLabel(ClientAreaOf(owner))) {}

String TLabel::Caption() const {
    return caption_;
}

void TLabel::SetCaption(const String& caption) {
    auto* label = static_cast<QLabel*>(Widget());
    // An equal caption is not announced again; a changed eliding setting therefore shows only with
    // the next different caption.
    if (caption == caption_)
        return;
    caption_ = caption;
    if (elides_) {
        label->setText(label->fontMetrics().elidedText(caption, Qt::ElideMiddle, label->width()));
        label->setAccessibleName(caption);
    } else {
        label->setText(caption);
    }
    QAccessibleEvent named(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (announces_)
        SetAccessibleDescription(caption);
}

void TLabel::SetFocusControl(TControl& control) {
    static_cast<QLabel*>(Widget())->setBuddy(NativeWidget(control));
}
