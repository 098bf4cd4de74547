#pragma once

#include "Colors.h"
#include "Font.h"
#include "Image.h"
#include "PictureMenu.h"
#include "StringType.h"

#include <cmath>
#include <numbers>
#include <string>

inline constexpr TColor kPaleYellow = 0x00E1FFFF;

// The picture a lesson must leave, drawn pixel by pixel from the course's own numbers.
// Texts, whose glyphs are the font's, are set with the canvas's TextOut.
class ExpectedPicture {
  public:
    void Fill(int left, int top, int right, int bottom, TColor color) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Point(x, y, color);
    }
    void Frame(TColor inside) {
        Fill(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1, clBlack);
        Fill(1, 1, kSurfaceWidth - 2, kSurfaceHeight - 2, inside);
    }
    void Point(int x, int y, TColor color) { bitmap_.Canvas()->SetPixel(x, y, color); }
    void Text(int x, int y, const String& text, TColor brush) {
        TCanvas* canvas = bitmap_.Canvas();
        canvas->Font = DefaultCanvasFont();
        canvas->Brush.Color = brush;
        canvas->TextOut(x, y, text);
    }
    const TBitmap& Bitmap() const { return bitmap_; }

  private:
    TBitmap bitmap_{kSurfaceWidth, kSurfaceHeight};
};

// "" when the two pictures are equal, else how many pixels differ and the first few.
inline std::string PictureDifferences(const TBitmap& actual, const TBitmap& expected) {
    if (actual.Canvas()->Pixel(kSurfaceWidth - 1, kSurfaceHeight - 1) == clInvalid ||
        actual.Canvas()->Pixel(kSurfaceWidth, kSurfaceHeight - 1) != clInvalid)
        return "the sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < kSurfaceHeight; ++y)
        for (int x = 0; x < kSurfaceWidth; ++x)
            if (actual.Canvas()->Pixel(x, y) != expected.Canvas()->Pixel(x, y) && ++count <= 5)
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
