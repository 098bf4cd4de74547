#pragma once

#include "Object.h"

class QWidget;
class TForm;

// A visual control: a widget placed at fixed pixels within its form's client area. The
// form's window owns the widget, as Qt parents own their children.
class TControl : public TObject {
  public:
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // The control's place in its form's tab order, 0 first; -1 while it has none.
    int TabOrder() const;
    void SetTabOrder(int order);
    // Whether Tab can move the focus to the control.
    bool TabStop() const;

  protected:
    TControl(TForm& owner, QWidget* widget);
    TForm& Owner() const { return owner_; }
    QWidget* Widget() const { return widget_; }
    // The parent of a new control's widget: the owner's client area.
    static QWidget* ClientAreaOf(TForm& owner);

  private:
    friend QWidget* NativeWidget(const TControl& control);

    TForm& owner_;
    QWidget* widget_;
};
