#pragma once

#include "Object.h"
#include "StringType.h"

#include <QRect>

class QWidget;
class TForm;
class TPopupMenu;

// A visual control: a widget placed at fixed pixels within its form's client area. The
// form's window owns the widget, as Qt parents own their children. Its bounds are the
// designed ones at every zoom of the form; the widget shows them scaled.
class TControl : public TObject {
  public:
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    bool Enabled() const;
    // A control that had the focus leaves it to its window while disabled, where keys press
    // no control; enabled again, it takes it back if it is still there (the learner has not
    // moved it meanwhile).
    void SetEnabled(bool enabled);
    // Whether the control is shown (while its window is); a hidden one takes no focus.
    bool Visible() const;
    void SetVisible(bool visible);
    // Gives the control the keyboard focus.
    void SetFocus();
    // The control's place in its form's tab order, 0 first; -1 while it has none.
    int TabOrder() const;
    void SetTabOrder(int order);
    // Whether Tab can move the focus to the control.
    bool TabStop() const;

    // What a screen reader tells of the control: its name, and a description of what it
    // shows now. A new description is announced; the same one set again is not.
    String AccessibleName() const;
    void SetAccessibleName(const String& name);
    String AccessibleDescription() const;
    void SetAccessibleDescription(const String& description);
    // The tip shown when the pointer rests on the control.
    String Hint() const;
    void SetHint(const String& hint);

    // The menu that a right click on the control opens, and so do the menu key and
    // Shift+F10 while the control has the focus. A control that otherwise takes no focus
    // takes it when clicked once it has a menu, and still none from Tab. The shortcuts of
    // the menu's items that belong to their popup's control work while the control has the
    // focus (TShortCutScope::PopupControl).
    void SetPopupMenu(TPopupMenu* menu);
    TPopupMenu* PopupMenu() const { return popupMenu_; }

  protected:
    TControl(TForm& owner, QWidget* widget);
    ~TControl() override;
    TForm& Owner() const { return owner_; }
    // The owner's zoom in percent.
    int ZoomPercent() const;
    // Shows the control at the owner's zoom: its bounds scaled. A control with a font of
    // its own scales that too.
    virtual void ApplyZoom();
    QWidget* Widget() const { return widget_; }
    // The parent of a new control's widget: the owner's client area.
    static QWidget* ClientAreaOf(TForm& owner);

  private:
    friend QWidget* NativeWidget(const TControl& control);
    friend class TForm;
    friend void ApplyZoom(TControl& control);

    TForm& owner_;
    QWidget* widget_;
    QRect designed_;
    TPopupMenu* popupMenu_ = nullptr;
    bool handedFocusOn_ = false;
    const QWidget* focusHandedTo_ = nullptr; // compared, never used
};
