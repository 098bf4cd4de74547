#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "ShippedTexts.h"
#include "lessons/LessonFiles.h"

// The learner's unit, put together from the texts alone: it sees the program's window
// header (window/Unit1.h, through the fixture, as every form's unit includes its form's
// header), the headers that the texts name and the standard library, and defines nothing
// that the texts' code uses. The snippets, cut out word for word (cut-snippets.py), stand
// in the order of the course.
// The texts' code converts as C++ lets a learner write it, implicitly (Sin's long double
// result stored in a double, Round's 64-bit result in an int): the conversion warnings that
// the program's own code is held to are not the texts' concern.
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wfloat-conversion"
// clang-format off
#include "NumberFormat.h" // named by t3_5 for IntToStr; FloatToStr (t4_5) is there too

// The module-level variables, as t1_3, t3_5, t4_5 and t1_5 declare them; t1_5 begins with
// the headers of Sin, Cos, Round and π.
#include "t1_3_1.inc"
#include "t3_5_1.inc"
#include "t4_5_1.inc"
#include "t1_5_1.inc"
// clang-format on

namespace {

// The learner's window: the program's own TForm1, whose Image1 the texts draw on, with the
// handlers that the texts fill in. A tick handler runs one tick; the steps at which the
// texts say it acts are the tick counts below.
class LearnersForm : public TForm1 {
  public:
    using TForm1::TForm1;

    // clang-format off
    void FormCreate() {
#include "t1_3_2.inc"
    }
    // Lesson 2: the x axis on the 3rd tick, the y axis on the 4th, the canvas taken first.
    void Timer2Tick3() {
#include "t1_3_3_1.inc"
#include "t1_3_3_2.inc"
#include "t1_3_3_3.inc"
#include "t1_3_3_4.inc"
    }
    void Timer2Tick4() {
#include "t1_3_3_1.inc"
#include "t1_3_3_5.inc"
#include "t1_3_3_6.inc"
#include "t1_3_3_7.inc"
    }
    // Lesson 3: the x marks on the 1st tick; on the 2nd, nx as before and the labels' loop.
    void Timer3Tick1() {
#include "t1_3_3_1.inc"
#include "t3_5_2.inc"
    }
    void Timer3Tick2() {
#include "t1_3_3_1.inc"
#include "t3_5_2_1.inc"
#include "t3_5_3.inc"
    }
    // Lesson 4: the y marks on the 1st tick; on the 2nd the same loop again, with the
    // label's lines in place of MoveTo and LineTo.
    void Timer4Tick1() {
#include "t1_3_3_1.inc"
#include "t4_5_2.inc"
    }
    void Timer4Tick2() {
#include "t1_3_3_1.inc"
#include "t4_5_2_1.inc"
#include "t4_5_2_2.inc"
#include "t4_5_2_3.inc"
#include "t4_5_3.inc"
#include "t4_5_2_6.inc"
    }
    // Lesson 5: every tick raises LessonStep by 1 and draws a point at steps 1 to 359.
    void Timer5Timer() {
        LessonStep++;
        if (LessonStep < 360) {
#include "t1_3_3_1.inc"
#include "t1_5_2.inc"
        }
    }
    // Lesson 6: the sine's lines, with Cos and blue.
    void Timer6Timer() {
        LessonStep++;
        if (LessonStep < 360) {
#include "t1_3_3_1.inc"
#include "t1_5_2_1.inc"
#include "t1_6_1_1.inc"
#include "t1_5_2_3.inc"
#include "t1_5_2_4.inc"
#include "t1_6_1_2.inc"
        }
    }
    // clang-format on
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

    // A second window of the program, never shown and with no clock running, for the
    // learner; lesson 1 leaves its surface white inside a black frame.
    LearnersForm learner(*Application);
    learner.Image1->Canvas()->Brush.Color = clWhite;
    learner.Image1->Canvas()->Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    learner.FormCreate();
    EXPECT_EQ(OriginY, 228);
    learner.Timer2Tick3();
    learner.Timer2Tick4();
    learner.Timer3Tick1();
    learner.Timer3Tick2();
    learner.Timer4Tick1();
    learner.Timer4Tick2();
    LessonStep = 0; // what the button does before a lesson
    for (int tick = 1; tick <= 360; ++tick)
        learner.Timer5Timer();
    LessonStep = 0;
    for (int tick = 1; tick <= 360; ++tick)
        learner.Timer6Timer();
    ASSERT_NE(learner.Image1->Picture(), nullptr);
    EXPECT_EQ(PictureDifferences(*Form1->Image1->Picture(), *learner.Image1->Picture()), "");
}

} // namespace
