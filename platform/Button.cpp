#include "Button.h"

#include "Form.h"

#include <QPushButton>

TButton::TButton(TForm& owner) : TControl(owner, new QPushButton(ClientAreaOf(owner))) {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    clicked_ = QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

TButton::~TButton() {
    QObject::disconnect(clicked_); // safe when the window has already deleted the widget
}

QString TButton::Caption() const {
    return static_cast<QPushButton*>(Widget())->text();
}

void TButton::SetCaption(const QString& caption) {
    static_cast<QPushButton*>(Widget())->setText(caption);
}

void TButton::Click() {
    if (Enabled() && onClick_)
        Owner().Host().Dispatch([this] { onClick_(this); });
}
