#pragma once

#include "Control.h"

#include <QMetaObject>
#include <QString>

// A push button whose click runs its handler through the form's dispatcher. The mouse,
// and Space, Enter or Return while it has the focus, press it.
class TButton : public TControl {
  public:
    explicit TButton(TForm& owner);
    ~TButton() override;

    QString Caption() const;
    void SetCaption(const QString& caption);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Keys that press the button from anywhere in its window, e.g. "F9".
    void SetShortCut(const QString& keys);
    // A button that stays down while what it stands for is on (a screen reader tells
    // "pressed"); only the program moves it, never the click itself.
    bool Down() const;
    void SetDown(bool down);
    // What pressing the button does: runs the handler, if the button is enabled.
    void Click();

  private:
    TNotifyEvent onClick_;
    QMetaObject::Connection clicked_;
};
