#pragma once

#include "Canvas.h"
#include "Control.h"

#include <QImage>
#include <memory>

// A raster picture whose colours are kept exactly.
class TBitmap {
  public:
    TBitmap(int width, int height);
    int Width() const { return raster_.width(); }
    int Height() const { return raster_.height(); }
    QImage& Raster() { return raster_; }
    const QImage& Raster() const { return raster_; }

  private:
    QImage raster_;
};

// A picture control. It holds no picture until its canvas is first used; that first use
// creates a white bitmap of the control's size, which it keeps and repaints from.
class TImage : public TControl {
  public:
    explicit TImage(QWidget* parent);

    TCanvas* Canvas();
    const TBitmap* Picture() const { return picture_.get(); }

  private:
    class View;
    View* view_;
    std::unique_ptr<TBitmap> picture_;
    std::unique_ptr<TCanvas> canvas_;
};
