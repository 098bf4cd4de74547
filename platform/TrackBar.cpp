/*
 * A horizontal slider with marks along it and its own keyboard steps. The nested View handles keys
 * and painting, while TTrackBar sets it up and turns its signals into onChange_ and onRelease_
 * calls through the host's Dispatch. Moves by mouse or key report a change; those made by SetMax
 * and SetPosition are silenced by settingByProgram_, which works because Qt emits the signal
 * inside the call.
 */
#include "TrackBar.h"

#include "Form.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

class TTrackBar::View : public QSlider {
  public:
    explicit View(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    std::vector<int> marks;
    // Takes the current value and 1 or -1, and returns the position to go to.
    std::function<int(int, int)> lineStepper;

  protected:
    // Page Up and Page Down from mark to mark; the arrows through the stepper, if any.
    void keyPressEvent(QKeyEvent* event) override {
        if (const int steps = ArrowSteps(*event); steps != 0 && lineStepper) {
            setValue(std::clamp(lineStepper(value(), steps), minimum(), maximum()));
            event->accept();
            return;
        }
        const bool later = event->key() == Qt::Key_PageUp;
        if ((!later && event->key() != Qt::Key_PageDown) || event->modifiers() != Qt::NoModifier) {
            QSlider::keyPressEvent(event);
            return;
        }
        // Starts from the end of the range, which is the target when no mark lies that way. In
        // 0..100 with marks 20, 50 and 80, Page Up from 50 goes to 80 and then to 100. The marks
        // need not be sorted.
        int to = later ? maximum() : minimum();
        for (const int mark : marks)
            if (later ? mark > value() && mark < to : mark < value() && mark > to)
                to = mark;
        setValue(to);
        event->accept();
    }

    static int ArrowSteps(const QKeyEvent& event) {
        // Arrow keys on the numeric keypad carry KeypadModifier, so it is let through.
        if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier)
            return 0;
        switch (event.key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Left:
        case Qt::Key_Down:
            return -1;
        default:
            return 0;
        }
    }

    // The marks below the groove, each where the handle's centre stands at its position;
    // focused, a line of the highlight colour round it all.
    void paintEvent(QPaintEvent* event) override {
        QSlider::paintEvent(event);
        if (hasFocus()) {
            // This painter must end with the block, before the next one opens on the same widget.
            // The inset of 1 keeps the pen, 2 wide, inside the edges.
            QPainter lining(this);
            lining.setPen(QPen(palette().color(QPalette::Highlight), 2));
            lining.drawRect(rect().adjusted(1, 1, -1, -1));
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int span = width() - handle.width();
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const int mark : marks) {
            // The handle's left edge travels over span, and half its width leads to the centre:
            // 210 wide with a handle of 10, mark 50 of 0..100 falls at 100 + 5 = 105.
            const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), mark, span) +
                          handle.width() / 2;
            painter.drawLine(x, height() - 5, x, height() - 1);
        }
    }
};

TTrackBar::TTrackBar(TForm& owner) : TControl(owner, new View(ClientAreaOf(owner))) {
    view_ = static_cast<View*>(Widget());
    view_->setRange(0, 0);
    view_->setTracking(true);
    QObject::connect(view_, &QAbstractSlider::valueChanged, [this](int) {
        if (!settingByProgram_ && onChange_)
            Owner().Host().Dispatch([this] { onChange_(this); });
    });
    QObject::connect(view_, &QAbstractSlider::sliderReleased, [this] {
        if (onRelease_)
            Owner().Host().Dispatch([this] { onRelease_(this); });
    });
}

int TTrackBar::Max() const {
    return view_->maximum();
}
// Lowering the maximum below the position moves the slider too: from 80, SetMax(50) leaves it at
// 50 without calling onChange_.
void TTrackBar::SetMax(int max) {
    settingByProgram_ = true;
    view_->setMaximum(max);
    settingByProgram_ = false;
}
int TTrackBar::Position() const {
    return view_->sliderPosition();
}
// A position set during a drag is dropped, not kept for later.
void TTrackBar::SetPosition(int position) {
    if (view_->isSliderDown())
        return; // the learner's hand is on it
    settingByProgram_ = true;
    view_->setValue(position);
    settingByProgram_ = false;
}
void TTrackBar::SetLineSize(int size) {
    view_->setSingleStep(size);
}
int TTrackBar::LineSize() const {
    return view_->singleStep();
}
void TTrackBar::SetMarks(std::vector<int> positions) {
    if (positions == view_->marks)
        return;
    view_->marks = std::move(positions);
    view_->update();
}
const std::vector<int>& TTrackBar::Marks() const {
    return view_->marks;
}
// An empty stepper gives the arrows back to QSlider, which moves by LineSize.
void TTrackBar::SetLineStepper(std::function<int(int position, int steps)> stepper) {
    view_->lineStepper = std::move(stepper);
}
bool TTrackBar::Dragging() const {
    return view_->isSliderDown();
}
