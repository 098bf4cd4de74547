#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

TCanvas::TCanvas(QImage& raster, std::function<void(const QRect&)> onChanged)
    : raster_(raster), onChanged_(std::move(onChanged)) {}

void TCanvas::Fill(const QRect& area, TColor color) {
    const QRect clipped = area.intersected(raster_.rect());
    const QRgb value = toQRgb(color);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(raster_.scanLine(y));
        std::fill(line + clipped.left(), line + clipped.right() + 1, value);
    }
}

void TCanvas::Plot(int x, int y, QRgb color) {
    if (raster_.rect().contains(x, y))
        reinterpret_cast<QRgb*>(raster_.scanLine(y))[x] = color;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (box.isEmpty())
        return;
    Fill(box, Pen.Color);
    Fill(box.adjusted(1, 1, -1, -1), Brush.Color);
    onChanged_(box);
}

// Bresenham's line, without its end point.
void TCanvas::LineTo(int x, int y) {
    const QPoint from = penPos_;
    const int dx = std::abs(x - from.x()), dy = -std::abs(y - from.y());
    const int sx = from.x() < x ? 1 : -1, sy = from.y() < y ? 1 : -1;
    const QRgb color = toQRgb(Pen.Color);
    int error = dx + dy;
    for (QPoint p = from; p != QPoint(x, y);) {
        Plot(p.x(), p.y(), color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    penPos_ = {x, y};
    onChanged_(QRect(from, QPoint(x, y)).normalized());
}

QFont TCanvas::RasterFont() const {
    QFont font = Font.ToQFont();
    // Glyphs in the pure font colour, pixel for pixel, as on a classic canvas.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QSize TCanvas::TextExtent(const QString& text) const {
    const QFontMetrics metrics(RasterFont());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFont font = RasterFont();
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    Fill(box, Brush.Color);
    {
        QPainter painter(&raster_);
        painter.setFont(font);
        painter.setPen(QColor(toQRgb(Font.Color)));
        painter.drawText(x, y + metrics.ascent(), text);
    }
    penPos_ = {box.right() + 1, y};
    onChanged_(box);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    Plot(x, y, toQRgb(color));
    onChanged_(QRect(x, y, 1, 1));
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!raster_.rect().contains(x, y))
        return clInvalid;
    const QRgb pixel = raster_.pixel(x, y);
    return qAlpha(pixel) == 0 ? clNone : fromQRgb(pixel);
}
