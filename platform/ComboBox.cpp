#include "ComboBox.h"

#include "Form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace {

// A list box keeps the keys that open its list while it has the focus, before any of the
// window's shortcuts on the same keys (Alt+Down would otherwise run the window's own).
class ListBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            OpensTheList(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QComboBox::event(event);
    }

  private:
    static bool OpensTheList(const QKeyEvent& key) {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        return (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
               (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
    }
};

} // namespace

TComboBox::TComboBox(TForm& owner) : TControl(owner, new ListBox(ClientAreaOf(owner))) {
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

bool TComboBox::DroppedDown() const {
    return static_cast<QComboBox*>(Widget())->view()->isVisible();
}

void TComboBox::CloseUp() {
    static_cast<QComboBox*>(Widget())->hidePopup();
}
