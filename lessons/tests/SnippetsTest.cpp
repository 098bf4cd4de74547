// The learner's unit as it stands after the first KG_TYPED_TEXTS of the texts that hold code
// (t1_3, t3_5, t4_5, t1_5, t1_6), put together from those texts alone, and a test that it
// draws what the course has drawn by then. The build compiles it once for each of the five,
// so that each text's code compiles where the text puts it, with nothing that a later
// text brings.
//
// Like every form's unit, it includes its form's header (the program's own window/Unit1.h)
// and sees, besides, only the headers and module-level variables that the texts declare.
// The snippets, cut out word for word (cut-snippets.py), go where the texts say: the
// declarations at module level, the code into the handler that the text names, inside the
// tick that it names. What the texts tell in words (a loop that a handler walks again, the
// opening lines that a handler shares with Timer2Timer, the lines that the cosine changes)
// is written here from their words. The test harness comes only after the learner's code,
// so that none of its headers can stand in for an include that a text leaves out.
//
// The texts' code converts as C++ lets a learner write it, implicitly (Sin's long double
// result stored in a double, Round's 64-bit result in an int): the conversion warnings that
// the program's own code is held to are not the texts' concern.
#include "window/Unit1.h"

#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wfloat-conversion"
// clang-format off
#include "t1_3_1.inc"
#if KG_TYPED_TEXTS >= 2
#include "t3_5_1.inc"
#endif
#if KG_TYPED_TEXTS >= 3
#include "t4_5_1.inc"
#endif
#if KG_TYPED_TEXTS >= 4
#include "t1_5_1.inc"
#endif
// clang-format on

namespace {

// The learner's window: the program's own TForm1, whose Image1 the texts draw on, with the
// handlers that the texts fill in. Each handler runs one tick.
class LearnersForm : public TForm1 {
  public:
    using TForm1::TForm1;

    // clang-format off
    // t1_3: OriginY in FormCreate, both axes in Timer2Timer.
    void FormCreate() {
#include "t1_3_2.inc"
    }
    void Timer2Timer() {
#include "t1_3_3.inc"
    }
#if KG_TYPED_TEXTS >= 2
    // t3_5: Timer2Timer's two opening lines; nx and the marks on the 1st tick, nx again and
    // the labels on the 2nd.
    void Timer3Timer() {
#include "t1_3_3_1.inc"
#include "t1_3_3_2.inc"
        if (LessonStep == 1) {
#include "t3_5_2.inc"
        }
        if (LessonStep == 2) {
#include "t3_5_2_1.inc"
#include "t3_5_3.inc"
        }
    }
#endif
#if KG_TYPED_TEXTS >= 3
    // t4_5: the same opening; ny and the marks on the 1st tick; on the 2nd the same loop,
    // ny included, with the label's lines in place of MoveTo and LineTo.
    void Timer4Timer() {
#include "t1_3_3_1.inc"
#include "t1_3_3_2.inc"
        if (LessonStep == 1) {
#include "t4_5_2.inc"
        }
        if (LessonStep == 2) {
#include "t4_5_2_1.inc"
#include "t4_5_2_2.inc"
#include "t4_5_2_3.inc"
#include "t4_5_3.inc"
#include "t4_5_2_6.inc"
        }
    }
#endif
#if KG_TYPED_TEXTS >= 4
    // t1_5: the whole handler, as the text shows it.
    void Timer5Timer() {
#include "t1_5_2.inc"
    }
#endif
#if KG_TYPED_TEXTS >= 5
    // t1_6: the sine's handler, its CurveValue and SetPixel lines those of the cosine.
    void Timer6Timer() {
#include "t1_5_2_1.inc"
#include "t1_5_2_2.inc"
#include "t1_5_2_3.inc"
#include "t1_5_2_4.inc"
#include "t1_6_1_1.inc"
#include "t1_5_2_6.inc"
#include "t1_5_2_7.inc"
#include "t1_6_1_2.inc"
#include "t1_5_2_9.inc"
    }
#endif
    // clang-format on
};

} // namespace

#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "NumberFormat.h"
#include "ShippedTexts.h"
#include "lessons/LessonFiles.h"

namespace {

// A lesson of the learner's window: the step counter set to 0, as the button does before
// a lesson, then the handler's ticks.
void RunLesson(LearnersForm& learner, void (LearnersForm::*handler)(), int ticks) {
    LessonStep = 0;
    for (int tick = 1; tick <= ticks; ++tick)
        (learner.*handler)();
}

class LessonSnippets : public CourseFixture {};

// Each unit's test is named after its last text, so that the five stay apart in ctest.
#define KG_SNIPPETS_TEST_NAME_(text) TypedUpTo_##text##_DrawWhatTheCourseDraws
#define KG_SNIPPETS_TEST_NAME(text) KG_SNIPPETS_TEST_NAME_(text)

// The code a learner types from the texts compiles (this test would not build otherwise)
// and draws, pixel for pixel, the picture that the course has drawn when the last of these
// texts is shown: lesson 2 for t1_3, up to lesson 6 for t1_6.
TEST_F(LessonSnippets, KG_SNIPPETS_TEST_NAME(KG_LAST_TEXT)) {
    constexpr int kLastLesson = KG_TYPED_TEXTS + 1;
    FormatSettings.DecimalSeparator = ',';
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, ShippedLessonBytes(name));
    for (int lesson = 1; lesson <= kLastLesson; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson << " did not finish";

    // A second window of the program, never shown and with no clock running, for the
    // learner; lesson 1 leaves its surface white inside a black frame.
    LearnersForm learner(*Application);
    learner.Image1->Canvas()->Brush.Color = clWhite;
    learner.Image1->Canvas()->Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    learner.FormCreate();
    EXPECT_EQ(OriginY, 228);
    RunLesson(learner, &LearnersForm::Timer2Timer, 4);
#if KG_TYPED_TEXTS >= 2
    RunLesson(learner, &LearnersForm::Timer3Timer, 2);
#endif
#if KG_TYPED_TEXTS >= 3
    RunLesson(learner, &LearnersForm::Timer4Timer, 2);
#endif
#if KG_TYPED_TEXTS >= 4
    RunLesson(learner, &LearnersForm::Timer5Timer, 360);
#endif
#if KG_TYPED_TEXTS >= 5
    RunLesson(learner, &LearnersForm::Timer6Timer, 360);
#endif
    ASSERT_NE(learner.Image1->Picture(), nullptr);
    EXPECT_EQ(PictureDifferences(*Form1->Image1->Picture(), *learner.Image1->Picture()), "");
}

} // namespace
