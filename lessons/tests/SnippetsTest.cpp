#include "Canvas.h"
#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "Image.h"
#include "NumberFormat.h"
#include "ShippedTexts.h"
#include "lessons/LessonFiles.h"

#include <cmath>

namespace {

// Rounds to the nearest whole number, a half to the even one, as the texts say Round does.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The picture that the learner's code draws on, as the texts name it: Image1.
class LearnersImage {
  public:
    LearnersImage() {
        bitmap_.Canvas()->Font = DefaultCanvasFont();
        // What lesson 1 leaves: white inside a black frame.
        bitmap_.Canvas()->Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    }
    TCanvas* Canvas() { return bitmap_.Canvas(); }
    int Height() const { return kSurfaceHeight; }
    const TBitmap& Bitmap() const { return bitmap_; }

  private:
    TBitmap bitmap_{kSurfaceWidth, kSurfaceHeight};
};

// The window's method in which the learner types the snippets: the program's variables
// as members, with the values the course gives them.
class LearnersWindow {
  public:
    LearnersImage image;
    LearnersImage* Image1 = &image;
    int OriginX = 0, OriginY = 0, XAxisLength = 360, XTickStep = 30, YAxisRange = 400,
        YTickStep = 20, TickIndex = 0, LessonStep = 0;
    double Angle = 0, CurveValue = 0;

    // Every snippet of the course in its order, put together as the texts say.
    void TypeTheCourse() {
        // The order of these includes is the order of the course.
        // clang-format off
#include "t1_1_1.inc"
#include "t1_2_1.inc"
#include "t1_2_2.inc"
#include "t1_3_1.inc"
#include "t3_4_1.inc"
#include "t3_4_2.inc"
#include "t3_5_1.inc"
        // The y labels go into the loop of the y marks, with the same y.
#include "t4_4_1_1.inc"
#include "t4_4_1_2.inc"
#include "t4_4_1_3.inc"
#include "t4_4_1_4.inc"
#include "t4_4_1_5.inc"
#include "t4_4_1_6.inc"
#include "t4_4_1_7.inc"
#include "t4_4_1_8.inc"
#include "t4_5_1.inc"
#include "t4_4_1_9.inc"
        // One point per tick: LessonStep goes up first, points for steps 1 to 359.
        for (LessonStep = 1; LessonStep < 360; LessonStep++) {
#include "t1_5_1.inc"
        }
        // The cosine: the sine's lines with cos and blue.
        for (LessonStep = 1; LessonStep < 360; LessonStep++) {
#include "t1_5_1_1.inc"
#include "t1_6_1_1.inc"
#include "t1_6_1_2.inc"
#include "t1_5_1_4.inc"
#include "t1_5_1_5.inc"
#include "t1_5_1_6.inc"
#include "t1_6_1_3.inc"
        }
        // clang-format on
    }
};

class LessonSnippets : public CourseFixture {};

// The code a learner types from the texts compiles (this test would not build otherwise)
// and draws, pixel for pixel, the picture the course draws.
TEST_F(LessonSnippets, TypedInTheirOrderDrawWhatTheCourseDraws) {
    FormatSettings.DecimalSeparator = ',';
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, ShippedLessonBytes(name));
    for (int lesson = 1; lesson <= 6; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson << " did not finish";

    LearnersWindow window;
    window.TypeTheCourse();
    EXPECT_EQ(window.OriginY, 228);
    EXPECT_EQ(PictureDifferences(*Form1->Image1->Picture(), window.image.Bitmap()), "");
}

} // namespace
