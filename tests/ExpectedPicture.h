#pragma once

#include "Canvas.h"

#include <QImage>
#include <QString>
#include <cmath>
#include <numbers>
#include <string>

inline constexpr TColor kPaleYellow = 0x00E1FFFF;

// The picture a lesson must leave, drawn pixel by pixel from the course's own numbers.
// Texts, whose glyphs are the font's, are set with the canvas's TextOut.
class ExpectedPicture {
  public:
    ExpectedPicture() : image_(425, 457, QImage::Format_RGB32) { image_.fill(Qt::white); }

    void Fill(int left, int top, int right, int bottom, TColor color) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Point(x, y, color);
    }
    void Frame(TColor inside) {
        Fill(0, 0, 424, 456, clBlack);
        Fill(1, 1, 423, 455, inside);
    }
    void Point(int x, int y, TColor color) { image_.setPixel(x, y, toQRgb(color)); }
    void Text(int x, int y, const QString& text, TColor brush) {
        TCanvas canvas(image_, [](const QRect&) {});
        canvas.Font = DefaultCanvasFont();
        canvas.Brush.Color = brush;
        canvas.TextOut(x, y, text);
    }
    const QImage& Image() const { return image_; }

  private:
    QImage image_;
};

// "" when the two pictures are equal, else how many pixels differ and the first few.
inline std::string PictureDifferences(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return "the sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF) &&
                ++count <= 5)
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + first;
}

// The row of a curve's point, worked out in plain double arithmetic, which the curves'
// values are far enough from a rounding boundary to allow.
inline int CurveRow(bool sine, int step) {
    const double angle = step * std::numbers::pi / 180.0;
    const double value = (sine ? std::sin(angle) : std::cos(angle)) * 200.0;
    return static_cast<int>(std::nearbyint(228.0 - value));
}
