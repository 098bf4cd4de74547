#pragma once

#include "Control.h"

#include <functional>
#include <vector>

// A horizontal slider over 0 … Max with marks at chosen positions. The learner moves it by
// dragging its handle, clicking its groove or with the keys: the arrows by LineSize, Page Up
// and Page Down to the next and the previous mark (the ends beyond the last and the first),
// Home and End to the ends. Each move runs OnChange through the form's dispatcher, and the
// end of a drag OnRelease. Positions set by the program run nothing, and wait while the
// learner holds the handle. Focused, it is lined with the highlight colour.
class TTrackBar : public TControl {
  public:
    explicit TTrackBar(TForm& owner);

    int Max() const;
    void SetMax(int max);
    int Position() const;
    void SetPosition(int position);
    void SetLineSize(int size);
    int LineSize() const;
    void SetMarks(std::vector<int> positions);
    const std::vector<int>& Marks() const;
    // Whether the learner holds the handle down.
    bool Dragging() const;
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }
    void SetOnRelease(TNotifyEvent handler) { onRelease_ = std::move(handler); }
    // Where the arrow keys take the handle from `position`, `steps` on (negative: back), for
    // a slider whose scale is not even; unset, LineSize a step.
    void SetLineStepper(std::function<int(int position, int steps)> stepper);

  private:
    class View;
    View* view_;
    bool settingByProgram_ = false;
    TNotifyEvent onChange_;
    TNotifyEvent onRelease_;
};
