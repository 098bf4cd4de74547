#pragma once

#include "Control.h"
#include "StringType.h"

#include <QMetaObject>
#include <vector>

// A drop-down list of fixed choices. The learner's choice runs OnChange through the form's
// dispatcher; a choice made by the program (SetItemIndex) runs nothing.
class TComboBox : public TControl {
  public:
    explicit TComboBox(TForm& owner);
    ~TComboBox() override;

    void SetItems(const std::vector<String>& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    String Text() const;
    // Whether its list is open (Alt+Down or F4 opens it while the box has the focus).
    bool DroppedDown() const;
    void CloseUp();
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

  private:
    TNotifyEvent onChange_;
    QMetaObject::Connection activated_;
};
