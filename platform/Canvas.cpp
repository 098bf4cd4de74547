#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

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
    // A coordinate more than a pixel beyond the raster's edge changes nothing that shows;
    // held there, the box's arithmetic cannot overflow.
    const auto held = [](int value, int size) { return std::clamp(value, -2, size + 2); };
    x1 = held(x1, raster_.width());
    x2 = held(x2, raster_.width());
    y1 = held(y1, raster_.height());
    y2 = held(y2, raster_.height());
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (box.isEmpty())
        return;
    Fill(box, Pen.Color);
    Fill(box.adjusted(1, 1, -1, -1), Brush.Color);
    onChanged_(box);
}

namespace {

// Products of two coordinate differences, which reach 2^65.
__extension__ typedef __int128 WideInt;

} // namespace

// Bresenham's line, without its end point. Along its major axis the line moves one pixel per
// step; at step k its minor coordinate has moved floor((2k·minor + major) / (2·major)) pixels
// (the differences taken as positive), exactly as the usual walk with an error term moves it.
// So only the steps whose major coordinate lies on the raster are drawn: a line to a point
// however far off costs no more than one across the raster.
void TCanvas::LineTo(int x, int y) {
    const QPoint from = penPos_;
    const std::int64_t dx = std::abs(std::int64_t{x} - from.x());
    const std::int64_t dy = std::abs(std::int64_t{y} - from.y());
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy, minor = alongX ? dy : dx;
    const std::int64_t majorStart = alongX ? from.x() : from.y();
    const std::int64_t minorStart = alongX ? from.y() : from.x();
    const std::int64_t majorStep = (alongX ? from.x() < x : from.y() < y) ? 1 : -1;
    const std::int64_t minorStep = (alongX ? from.y() < y : from.x() < x) ? 1 : -1;
    const std::int64_t majorEnd = alongX ? raster_.width() : raster_.height();
    const std::int64_t minorEnd = alongX ? raster_.height() : raster_.width();
    // The steps k in [0, major) whose major coordinate majorStart + majorStep·k is on the raster.
    const std::int64_t first =
        std::max<std::int64_t>(0, majorStep > 0 ? -majorStart : majorStart - (majorEnd - 1));
    const std::int64_t last =
        std::min(major - 1, majorStep > 0 ? majorEnd - 1 - majorStart : majorStart);
    const QRgb color = toQRgb(Pen.Color);
    for (std::int64_t k = first; k <= last; ++k) {
        const auto moved =
            static_cast<std::int64_t>((WideInt{2} * k * minor + major) / (WideInt{2} * major));
        const std::int64_t a = majorStart + majorStep * k, b = minorStart + minorStep * moved;
        if (b >= 0 && b < minorEnd)
            Plot(static_cast<int>(alongX ? a : b), static_cast<int>(alongX ? b : a), color);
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
    const int width = metrics.horizontalAdvance(text);
    const std::int64_t right = std::int64_t{x} + width;
    penPos_ = {static_cast<int>(std::min<std::int64_t>(right, std::numeric_limits<int>::max())), y};
    // A box far off the raster draws nothing (the margin leaves room for glyphs that reach
    // beyond their box); farther still, its arithmetic would overflow.
    constexpr int kMargin = 64;
    if (right < -kMargin || x > raster_.width() + kMargin || y < -kMargin - metrics.height() ||
        y > raster_.height() + kMargin)
        return;
    const QRect box(x, y, width, metrics.height());
    Fill(box, Brush.Color);
    {
        QPainter painter(&raster_);
        painter.setFont(font);
        painter.setPen(QColor(toQRgb(Font.Color)));
        painter.drawText(x, y + metrics.ascent(), text);
    }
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
