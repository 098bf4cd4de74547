/*
 * Plays mouse input on a track bar's handle and wheel input over a control, through the native Qt
 * widgets behind them. A drag is three calls in order: grab, move, let go. Each of them asks the
 * widget's style where the handle is drawn, so the tests hold no pixel positions of their own.
 */
#include "Pointer.h"

#include "NativeWidget.h"
#include "TrackBar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

// The cast is unchecked: it relies on a track bar's native widget being a QSlider.
QSlider* SliderOf(TTrackBar& bar) {
    return static_cast<QSlider*>(NativeWidget(bar));
}

// Where the handle's centre stands at `position`.
QPoint HandleCentreAt(const QSlider& slider, int position) {
    // A copy of the slider's state with another position lets the style compute the handle's place
    // there without moving the slider itself.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.pageStep = slider.pageStep();
    option.singleStep = slider.singleStep();
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

} // namespace

void GrabHandle(TTrackBar& bar) {
    QSlider* slider = SliderOf(bar);
    QTest::mousePress(slider, Qt::LeftButton, {}, HandleCentreAt(*slider, slider->value()));
}

void DragHandleTo(TTrackBar& bar, int position) {
    QSlider* slider = SliderOf(bar);
    QTest::mouseMove(slider, HandleCentreAt(*slider, position));
}

void LetGoOfHandle(TTrackBar& bar) {
    QSlider* slider = SliderOf(bar);
    // While the handle is held, sliderPosition() follows it even where value() does not yet, so
    // the release lands on the handle.
    QTest::mouseRelease(slider, Qt::LeftButton, {},
                        HandleCentreAt(*slider, slider->sliderPosition()));
}

void ZoomByWheelOver(TControl& control, int notches) {
    QWidget* widget = NativeWidget(control);
    // In a scroll area the viewport is the widget that receives the wheel.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget))
        widget = scrolled->viewport();
    // Qt counts wheel turns in eighths of a degree, and a usual notch is 15 degrees: 15 * 8 = 120.
    // So -2 notches give -240.
    constexpr int kNotch = 120;
    QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, notches * kNotch), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
