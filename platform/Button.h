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
    // What pressing the button does: runs the handler, if the button is enabled.
    void Click();

  private:
    TNotifyEvent onClick_;
    QMetaObject::Connection clicked_;
};
