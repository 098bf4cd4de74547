/*
 * Draws lines, rectangles, pixels and text into small in-memory images and compares the resulting
 * pixels with expected ones. The fixture's canvas paints into raster and hands each reported
 * rectangle to a callback that collects it in changed, while Picture() reads the pixels back as
 * rows of characters. Lines are also held against ReferenceLine, a plain pixel walk drawn into a
 * copy of the raster. The text tests build a larger raster of their own, because a word does not
 * fit into 8 by 6 pixels.
 */
#include "Canvas.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr TColor kYellow = 0x00E1FFFF;

// A small raster and its canvas; Picture() draws it as text: '.' white, '#' black,
// 'y' pale yellow, 'r' red, '?' anything else.
class DrawingCanvas : public testing::Test {
  protected:
    QImage raster{8, 6, QImage::Format_RGB32};
    std::vector<QRect> changed;
    // Members are built in the order they are declared, so raster and changed have to stand before
    // the canvas that is given both.
    TCanvas canvas{raster, [this](const QRect& r) { changed.push_back(r); }};

    // A QImage made from a size and a format has undefined pixels until it is filled.
    void SetUp() override { raster.fill(Qt::white); }

    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < raster.height(); ++y) {
            std::string row;
            for (int x = 0; x < raster.width(); ++x) {
                switch (canvas.Pixel(x, y)) {
                case clWhite:
                    row += '.';
                    break;
                case clBlack:
                    row += '#';
                    break;
                case kYellow:
                    row += 'y';
                    break;
                case clRed:
                    row += 'r';
                    break;
                default:
                    row += '?';
                }
            }
            rows.push_back(row);
        }
        return rows;
    }
};

using Rows = std::vector<std::string>;

TEST_F(DrawingCanvas, RectangleBorderInPenInsideInBrushRightColumnAndBottomRowExcluded) {
    canvas.Brush.Color = kYellow;
    canvas.MoveTo(3, 3);
    // Covers columns 1 to 5 and rows 1 to 4: column 6 and row 5 are the excluded edge. The border
    // takes the outermost of these, which leaves columns 2 to 4 of rows 2 and 3 to the brush.
    canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(),
              (Rows{"........", ".#####..", ".#yyy#..", ".#yyy#..", ".#####..", "........"}));
    EXPECT_EQ(canvas.PenPos(), QPoint(3, 3));
}

TEST_F(DrawingCanvas, RectangleLargerThanTheRasterIsClipped) {
    canvas.Brush.Color = kYellow;
    // Of the four border sides only the top one, row 2, crosses the raster. The left side lies at
    // column -2 and the right and bottom ones at 19, so the rows below show brush alone.
    canvas.Rectangle(-2, 2, 20, 20);
    EXPECT_EQ(Picture(),
              (Rows{"........", "........", "########", "yyyyyyyy", "yyyyyyyy", "yyyyyyyy"}));
}

TEST_F(DrawingCanvas, LinesExcludeTheirEndPointAndMoveThePen) {
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 1);
    // Starts at the corner (6, 1) that the line before left out, so joined lines have no gap. It
    // draws rows 1 to 3 of column 6 and leaves out (6, 4).
    canvas.LineTo(6, 4);
    canvas.MoveTo(0, 5);
    canvas.LineTo(3, 2);
    EXPECT_EQ(Picture(),
              (Rows{"........", ".######.", "......#.", "..#...#.", ".#......", "#......."}));
    EXPECT_EQ(canvas.PenPos(), QPoint(3, 2));
}

TEST_F(DrawingCanvas, LineToItsOwnStartDrawsNothing) {
    canvas.MoveTo(2, 2);
    canvas.LineTo(2, 2);
    EXPECT_EQ(canvas.Pixel(2, 2), clWhite);
}

TEST_F(DrawingCanvas, LinesAndPixelsOutsideTheRasterAreClippedWithoutError) {
    canvas.MoveTo(-5, 3);
    canvas.LineTo(100, 3);
    canvas.MoveTo(4, -100);
    canvas.LineTo(4, 1);
    // This pixel and the next two lie one step beyond the left, right and bottom edges. (7, 5) is
    // the last pixel inside and the one that shows.
    canvas.SetPixel(-1, 0, clRed);
    canvas.SetPixel(8, 0, clRed);
    canvas.SetPixel(0, 6, clRed);
    canvas.SetPixel(7, 5, clRed);
    EXPECT_EQ(Picture(),
              (Rows{"....#...", "........", "........", "########", "........", ".......r"}));
    EXPECT_EQ(canvas.Pixel(-1, 0), clInvalid);
}

// The walk with an error term, pixel by pixel from the start, that LineTo draws without
// walking the steps off the raster.
void ReferenceLine(QImage& raster, QPoint from, QPoint to) {
    // dy is kept negative, so that one error term can weigh both directions. From (0, 0) to (3,
    // 1), dx is 3, dy is -1 and the error starts at 2; the walk draws (0, 0), (1, 0) and (2, 1)
    // and stops on reaching (3, 1), which stays undrawn.
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    // With equal coordinates the step is -1 but is not taken: for dx = 0 the doubled error stays
    // below dy, and for dy = 0 it stays above dx.
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    for (QPoint p = from; p != to;) {
        if (raster.rect().contains(p))
            raster.setPixel(p, qRgb(0, 0, 0));
        // Taken once before either step, so that both decisions rest on the same error. The first
        // branch changes error, and a diagonal step needs both branches to run.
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
}

TEST_F(DrawingCanvas, LinesDrawWhatTheWalkFromTheirStartDraws) {
    // The ends lie on the raster, just beside it and far from it on both sides, so the lines enter
    // it at many different phases of the error term. A clipped line that restarted its error at
    // the raster's edge would differ from the walk in some of them.
    const int ends[] = {-1000, -37, -9, -1, 0, 2, 5, 7, 8, 13, 40, 999};
    for (const int x1 : ends)
        for (const int y1 : ends)
            for (const int x2 : ends)
                for (const int y2 : {-500, -3, 0, 4, 5, 6, 77}) {
                    raster.fill(Qt::white);
                    QImage expected = raster.copy();
                    canvas.MoveTo(x1, y1);
                    canvas.LineTo(x2, y2);
                    ReferenceLine(expected, {x1, y1}, {x2, y2});
                    ASSERT_EQ(raster, expected) << x1 << "," << y1 << " to " << x2 << "," << y2;
                    EXPECT_EQ(canvas.PenPos(), QPoint(x2, y2));
                }
}

// The ends of the int range: lines, rectangles and texts show where they cross the raster,
// at once and without overflowing.
TEST_F(DrawingCanvas, DrawingAtTheEndsOfTheIntRangeShowsWhereItCrossesTheRaster) {
    // The distance between these two does not fit into an int, so a length computed in int would
    // overflow.
    const int far = std::numeric_limits<int>::max(), near = std::numeric_limits<int>::min();
    canvas.MoveTo(near, 3);
    canvas.LineTo(far, 3);
    canvas.MoveTo(0, 0);
    canvas.LineTo(far, far);
    canvas.MoveTo(7, near);
    canvas.LineTo(7, far);
    EXPECT_EQ(Picture(),
              (Rows{"#......#", ".#.....#", "..#....#", "########", "....#..#", ".....#.#"}));
    EXPECT_EQ(canvas.PenPos(), QPoint(7, far));

    raster.fill(Qt::white);
    // What shows is the rectangle's lower right corner: its last column is 2 and its last row is
    // 1. The next rectangle shows its upper left corner at (6, 4), the rest of its border being
    // far outside.
    canvas.Rectangle(near, near, 3, 2);
    canvas.Rectangle(6, 4, far, far);
    canvas.TextOut(far, far, "x");
    canvas.TextOut(near, 2, "x");
    EXPECT_EQ(Picture(),
              (Rows{"..#.....", "###.....", "........", "........", "......##", "......#."}));
    EXPECT_EQ(canvas.PenPos().y(), 2);
}

TEST_F(DrawingCanvas, EveryDrawingOperationReportsWhatItMayHaveChanged) {
    canvas.Rectangle(0, 0, 2, 2);
    canvas.MoveTo(0, 4);
    canvas.LineTo(5, 4);
    canvas.SetPixel(7, 5, clRed);
    // Four calls, three reports: MoveTo draws nothing and reports nothing. The checks below use
    // contains, because a report may be larger than what was drawn.
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_TRUE(changed[0].contains(QRect(0, 0, 2, 2)));
    EXPECT_TRUE(changed[1].contains(QRect(0, 4, 5, 1)));
    EXPECT_TRUE(changed[2].contains(QPoint(7, 5)));
}

TEST(CanvasText, TextOutFillsItsBoxWithTheBrushDrawsGlyphsAndLeavesThePenAtItsEnd) {
    QImage raster(80, 30, QImage::Format_RGB32);
    // Black is neither the brush nor the font colour, so each pixel tells whether it was left
    // alone, filled or covered by a glyph.
    raster.fill(Qt::black);
    TCanvas canvas(raster, [](const QRect&) {});
    canvas.Brush.Color = kYellow;
    canvas.Font = DefaultCanvasFont();
    canvas.Font.Color = clRed;
    canvas.TextOut(5, 4, QStringLiteral("Image1"));

    const QSize box = canvas.TextExtent(QStringLiteral("Image1"));
    ASSERT_GT(box.width(), 10);
    ASSERT_GT(box.height(), 8);
    EXPECT_EQ(canvas.PenPos(), QPoint(5 + box.width(), 4));
    int glyphPixels = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const bool inBox = QRect(QPoint(5, 4), box).contains(x, y);
            const TColor c = canvas.Pixel(x, y);
            if (!inBox)
                EXPECT_EQ(c, clBlack) << x << "," << y;
            else if (c == clRed)
                ++glyphPixels;
            else
                EXPECT_EQ(c, kYellow)
                    << "glyphs are drawn in the font colour only, at " << x << "," << y;
        }
    EXPECT_GT(glyphPixels, 20);
}

TEST(CanvasText, DefaultFontIsEightPointsElevenPixelsHigh) {
    // At 96 dots per inch, 8 points are 8 * 96 / 72 = 10.67, rounded to 11 pixels. The negative
    // sign marks a character height without the internal leading, as in Windows fonts.
    EXPECT_EQ(DefaultCanvasFont().Height, -11);
    EXPECT_EQ(DefaultCanvasFont().Size(), 8);
}

} // namespace
