#include "ComboBox.h"

#include "Form.h"

#include <QComboBox>

TComboBox::TComboBox(TForm& owner) : TControl(owner, new QComboBox(ClientAreaOf(owner))) {
    auto* box = static_cast<QComboBox*>(Widget());
    activated_ = QObject::connect(box, &QComboBox::activated, [this] {
        if (onChange_)
            Owner().Host().Dispatch([this] { onChange_(this); });
    });
}

TComboBox::~TComboBox() {
    QObject::disconnect(activated_); // safe when the window has already deleted the widget
}

void TComboBox::SetItems(const std::vector<String>& items) {
    auto* box = static_cast<QComboBox*>(Widget());
    box->clear();
    for (const String& item : items)
        box->addItem(item);
}

int TComboBox::ItemIndex() const {
    return static_cast<QComboBox*>(Widget())->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
    static_cast<QComboBox*>(Widget())->setCurrentIndex(index);
}

String TComboBox::Text() const {
    return static_cast<QComboBox*>(Widget())->currentText();
}
