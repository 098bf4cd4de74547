#include "Button.h"

#include "Form.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kRingWidth = 2;

// A push button that Enter and Return press as Space does, when it has the focus. It is
// never the window's default button: Enter pressed anywhere else does not reach it. While
// it has the focus a ring of the highlight colour, 2 pixels wide, lines its inside: the
// style's own dotted focus frame is hard to see from the back of a classroom.
class KeyboardButton : public QPushButton {
  public:
    explicit KeyboardButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), kRingWidth));
        painter.drawRect(
            rect().adjusted(kRingWidth / 2, kRingWidth / 2, -kRingWidth / 2, -kRingWidth / 2));
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || others != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat())
            click(); // a disabled button gets no key presses
        event->accept();
    }
};

} // namespace

TButton::TButton(TForm& owner) : TControl(owner, new KeyboardButton(ClientAreaOf(owner))) {
    auto* button = static_cast<QPushButton*>(Widget());
    clicked_ = QObject::connect(button, &QPushButton::clicked, [this, button] {
        if (button->isCheckable())
            button->setChecked(!button->isChecked()); // the handler decides what it shows
        Click();
    });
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

// A shortcut of the window's rather than the button's own: that one holds the button down
// for 100 ms on a timer of the toolkit's before it clicks.
void TButton::SetShortCut(const QString& keys) {
    auto* shortcut =
        new QShortcut(QKeySequence(keys, QKeySequence::PortableText), ClientAreaOf(Owner()));
    QObject::connect(shortcut, &QShortcut::activated, [this] { Click(); });
}

bool TButton::Down() const {
    return static_cast<QPushButton*>(Widget())->isChecked();
}

void TButton::SetDown(bool down) {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setCheckable(true);
    button->setChecked(down);
}

void TButton::Click() {
    if (Enabled() && onClick_)
        Owner().Host().Dispatch([this] { onClick_(this); });
}
