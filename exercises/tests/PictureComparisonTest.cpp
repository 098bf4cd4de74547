// The learner's picture against the target's: wrong solutions reported with the right count
// and first differences, and the differences marked where they are and nowhere else.
#include "exercises/PictureComparison.h"

#include "Printers.h"
#include "exercises/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The marking test asserts and loops over this 425 by 457 size as plain numbers, so the two must
// change together.
const ProgramSetting kSetting{{}, 425, 457};

// A red line with its last point, and two red points.
std::string Drawing(const std::string& line, const std::string& lastPoint,
                    const std::string& points) {
    // The parts are only joined, so each must be whole statements ending in a newline; an empty
    // string leaves its part out. The declaration comes first because every part draws through
    // `canvas`.
    return "TCanvas* canvas = Image1->Canvas();\n" + line + lastPoint + points;
}
// LineTo leaves out its end point: this paints the ten pixels from x = 100 to 109, and kLastPoint
// has to add (110, 50).
const std::string kRedLine =
    "canvas->Pen.Color = clRed;\ncanvas->MoveTo(100, 50);\ncanvas->LineTo(110, 50);\n";
const std::string kLastPoint = "canvas->SetPixel(110, 50, clRed);\n";
const std::string kPoints =
    "canvas->SetPixel(130, 28, clRed);\ncanvas->SetPixel(140, 28, clRed);\n";

// Every call runs the program on a fresh surface, so no drawing carries over from one picture to
// the next. ASSERT_TRUE cannot be used in a function that returns a value, so a failed run is
// recorded with its reason and the test goes on.
std::unique_ptr<TBitmap> Picture(const std::string& program) {
    const auto start = CleanSurface(kSetting);
    ProgramOutcome outcome = RunOnPicture(program, kSetting, *start);
    EXPECT_TRUE(outcome.Finished()) << outcome.failure.toStdString();
    return std::move(outcome.picture);
}

TEST(PictureComparison, TellsHowManyPixelsDifferAndTheFirstFew) {
    const auto target = Picture(Drawing(kRedLine, kLastPoint, kPoints));
    const struct {
        const char* name;
        std::string program;
        std::int64_t differing;
        // The rows with 1, 2 and 10 differences cover the three Czech plural forms (pixel, pixely,
        // pixelů). The row with 10 also fixes the limit of the list: three pixels, then an
        // ellipsis.
        const char* message;
    } cases[] = {
        {"right", Drawing(kRedLine, kLastPoint, kPoints), 0, "Správně!"},
        {"a point off by one pixel",
         Drawing(kRedLine, kLastPoint,
                 "canvas->SetPixel(131, 28, clRed);\ncanvas->SetPixel(140, 28, clRed);\n"),
         2,
         "Liší se 2 pixely: v (130, 28) má být červená, je bílá; v (131, 28) má být bílá, je "
         "červená"},
        {"the line in the wrong colour",
         Drawing(
             "canvas->Pen.Color = clBlue;\ncanvas->MoveTo(100, 50);\ncanvas->LineTo(110, 50);\n",
             kLastPoint, kPoints),
         10,
         "Liší se 10 pixelů: v (100, 50) má být červená, je modrá; v (101, 50) má být "
         "červená, je modrá; v (102, 50) má být červená, je modrá; …"},
        {"one point missing", Drawing(kRedLine, kLastPoint, "canvas->SetPixel(130, 28, clRed);\n"),
         1, "Liší se 1 pixel: v (140, 28) má být červená, je bílá"},
        {"the last LineTo point missing", Drawing(kRedLine, "", kPoints), 1,
         "Liší se 1 pixel: v (110, 50) má být červená, je bílá"},
        {"a colour without a name",
         Drawing(kRedLine, kLastPoint,
                 "canvas->SetPixel(130, 28, RGB(1, 2, 3));\ncanvas->SetPixel(140, 28, clRed);\n"),
         1, "Liší se 1 pixel: v (130, 28) má být červená, je RGB(1, 2, 3)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto learner = Picture(row.program);
        TBitmap marked(1, 1);
        const PictureComparison comparison = ComparePictures(*learner, *target, marked);
        EXPECT_EQ(comparison.differing, row.differing);
        EXPECT_EQ(ComparisonMessage(comparison), String(row.message));
    }
}

TEST(PictureComparison, MarksExactlyTheDifferingPixelsOnTheLearnersPicture) {
    const auto target = Picture(Drawing(kRedLine, kLastPoint, kPoints));
    // Covers both kinds of difference: (110, 50), (130, 28) and (140, 28) are red only in the
    // target, (131, 28) only in the learner's picture.
    const auto learner = Picture(Drawing(kRedLine, "", "canvas->SetPixel(131, 28, clRed);\n"));
    // The size given here does not matter; ComparePictures must bring the bitmap to the size of
    // the pictures, which the next assertions check before the loops read pixels.
    TBitmap marked(1, 1);
    const PictureComparison comparison = ComparePictures(*learner, *target, marked);
    ASSERT_EQ(marked.Width(), 425);
    ASSERT_EQ(marked.Height(), 457);
    std::int64_t marks = 0;
    for (int y = 0; y < 457; ++y) {
        for (int x = 0; x < 425; ++x) {
            const TColor seen = marked.Canvas()->Pixel(x, y);
            const bool differs = learner->Canvas()->Pixel(x, y) != target->Canvas()->Pixel(x, y);
            // A pixel that agrees must keep the learner's own colour, so a mark in the wrong place
            // fails here with its coordinates.
            EXPECT_EQ(seen, differs ? kDifferenceMark : learner->Canvas()->Pixel(x, y))
                << x << ", " << y;
            marks += seen == kDifferenceMark;
        }
    }
    EXPECT_EQ(marks, 4); // (110, 50), (130, 28), (131, 28), (140, 28)
    EXPECT_EQ(comparison.differing, marks);
}

TEST(PictureComparison, CountsThePixelsOfOnlyOnePictureAsDiffering) {
    // The bitmaps share columns 0 and 1, which are equal; column 2 exists only in the learner's,
    // giving one difference in each of the two rows. The side without a pixel is told as "nic".
    TBitmap learner(3, 2);
    TBitmap target(2, 2);
    TBitmap marked(1, 1);
    const PictureComparison comparison = ComparePictures(learner, target, marked);
    EXPECT_EQ(comparison.differing, 2);
    ASSERT_FALSE(comparison.first.empty());
    EXPECT_EQ(ComparisonMessage(comparison),
              "Liší se 2 pixely: v (2, 0) má být nic, je bílá; v (2, 1) má být nic, je bílá");
}

TEST(PictureComparison, NamesTheCanvasColoursInCzech) {
    // A TColor holds red in its lowest byte and blue in its third, so 0x0000FF is red and 0xFF0000
    // blue.
    EXPECT_EQ(ColourName(0x0000FF), "červená");
    EXPECT_EQ(ColourName(0xFF0000), "modrá");
    EXPECT_EQ(ColourName(0x008000), "zelená");
    EXPECT_EQ(ColourName(0x00FF00FF), "purpurová");
    EXPECT_EQ(ColourName(RGB(200, 100, 50)), "RGB(200, 100, 50)");
}

} // namespace
