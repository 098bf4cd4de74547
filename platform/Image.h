#pragma once

#include "Canvas.h"
#include "Control.h"

#include <QImage>
#include <memory>

// A raster picture whose colours are kept exactly, created white, with the canvas that
// draws into it.
class TBitmap {
  public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    TCanvas* Canvas() { return &canvas_; }
    const TCanvas* Canvas() const { return &canvas_; }
    // Whoever shows the picture learns here which part of it a drawing changed.
    void SetOnChange(std::function<void(const QRect&)> onChange) {
        onChange_ = std::move(onChange);
    }

  private:
    QImage raster_;
    std::function<void(const QRect&)> onChange_;
    TCanvas canvas_;
};

// A picture control. It holds no picture until its canvas is first used; that first use
// creates a white bitmap of the control's size, which it keeps and repaints from.
class TImage : public TControl {
  public:
    explicit TImage(TForm& owner);

    TCanvas* Canvas();
    const TBitmap* Picture() const { return picture_.get(); }

  private:
    class View;
    View* view_;
    std::unique_ptr<TBitmap> picture_;
};
