#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

TBitmap::TBitmap(int width, int height) : raster_(width, height, QImage::Format_RGB32) {
    raster_.fill(Qt::white);
}

// Paints the picture unscaled at the top-left corner. With Qt's device-pixel ratio
// rounded to a whole number, a high-density screen shows each pixel as a whole block.
class TImage::View : public QWidget {
  public:
    using QWidget::QWidget;
    const TBitmap* picture = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!picture)
            return; // no picture yet: the window's background shows through
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect area = event->rect().intersected(picture->Raster().rect());
        painter.drawImage(area, picture->Raster(), area);
    }
};

TImage::TImage(QWidget* parent) : TControl(new View(parent)) {
    view_ = static_cast<View*>(Widget());
    view_->setFocusPolicy(Qt::NoFocus);
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        picture_ = std::make_unique<TBitmap>(Width(), Height());
        view_->picture = picture_.get();
        canvas_ = std::make_unique<TCanvas>(picture_->Raster(),
                                            [this](const QRect& area) { view_->update(area); });
        canvas_->Font = DefaultCanvasFont();
        view_->update();
    }
    return canvas_.get();
}
