#pragma once

#include "Object.h"

#include <QWidget>

// A visual control: a Qt widget placed at fixed pixels within its form's client area.
class TControl : public TObject {
  public:
    explicit TControl(QWidget* widget) : widget_(widget) {}

    int Left() const { return widget_->x(); }
    int Top() const { return widget_->y(); }
    int Width() const { return widget_->width(); }
    int Height() const { return widget_->height(); }
    void SetBounds(int left, int top, int width, int height) {
        widget_->setGeometry(left, top, width, height);
    }
    bool Enabled() const { return widget_->isEnabled(); }
    void SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

    QWidget* Widget() const { return widget_; }

  private:
    QWidget* widget_; // owned by the form's window, as Qt parents own their children
};
