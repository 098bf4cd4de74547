#include "Button.h"

#include "Application.h"

#include <QPushButton>

TButton::TButton(QWidget* parent) : TControl(new QPushButton(parent)) {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

TButton::~TButton() {
    QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
}

QString TButton::Caption() const {
    return static_cast<QPushButton*>(Widget())->text();
}

void TButton::SetCaption(const QString& caption) {
    static_cast<QPushButton*>(Widget())->setText(caption);
}

void TButton::Click() {
    if (Enabled() && onClick_)
        Application->Dispatch([this] { onClick_(this); });
}
