#include "Control.h"

#include "Form.h"
#include "NativeWidget.h"

#include <QWidget>

TControl::TControl(TForm& owner, QWidget* widget) : owner_(owner), widget_(widget) {}

QWidget* TControl::ClientAreaOf(TForm& owner) {
    return NativeWidget(owner);
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

int TControl::TabOrder() const {
    return owner_.TabOrderOf(*this);
}
void TControl::SetTabOrder(int order) {
    owner_.PlaceInTabOrder(*this, order);
}

bool TControl::TabStop() const {
    return (widget_->focusPolicy() & Qt::TabFocus) != 0;
}

QWidget* NativeWidget(const TControl& control) {
    return control.widget_;
}
