#pragma once

#include "Colors.h"
#include "Font.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

struct TBrush {
    TColor Color = clWhite; // always solid
};

struct TPen {
    TColor Color = clBlack; // one pixel wide, solid, copy mode
};

// Draws into a raster whose colours it keeps exactly. Everything outside the raster
// is clipped away without error. After each drawing operation `onChanged` learns the
// rectangle that may have changed.
class TCanvas {
  public:
    TCanvas(QImage& raster, std::function<void(const QRect&)> onChanged);

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Border in the pen colour, inside in the brush colour; column x2 and row y2 excluded.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line from the pen position up to, but not including, (x, y).
    void LineTo(int x, int y);
    // The text box, filled with the brush colour, then the glyphs in the font colour;
    // the pen position ends at the right end of the box.
    void TextOut(int x, int y, const QString& text);
    QSize TextExtent(const QString& text) const;
    void SetPixel(int x, int y, TColor color);
    // The colour at (x, y); clNone where nothing is drawn, clInvalid outside the raster.
    TColor Pixel(int x, int y) const;
    QPoint PenPos() const { return penPos_; }
    // The raster the canvas draws into.
    const QImage& Raster() const { return raster_; }

  private:
    void Fill(const QRect& area, TColor color);
    void Plot(int x, int y, QRgb color);
    QFont RasterFont() const;

    QImage& raster_;
    std::function<void(const QRect&)> onChanged_;
    QPoint penPos_{0, 0};
};
