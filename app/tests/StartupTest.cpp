/*
 * Pins down what the learner meets before any lesson has begun: the window's layout, the numbers
 * in LessonState, the stopped lesson timers, the texts of the memo and the path of the Tab key.
 * The tests read the global Form1, LessonState and CreditPos directly and move time on with
 * Advance, so ten seconds pass without a real wait. Expected texts and numbers are written out
 * here, not taken from the program, so a change to either there fails a test.
 */
#include "CourseFixture.h"
#include "Keyboard.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "marquee/CreditMarquee.h"

#include <array>

namespace {

const String kHeading = String("VYKRESLENÍ GRAFU FUNKCE");
// Adjacent literals join with nothing between them, so the space that ends a piece is part of the
// expected text.
const String kIntro1 = String("Velmi častou úlohou při programování je nutnost zobrazit "
                              "grafy funkcí nebo jiných grafických závislostí.");
const String kIntro2 =
    String("Ve vývojových prostředích programovacích jazyků sice mohou být nabízené již vytvořené "
           "komponenty pro realizaci grafu, ale my se zde naučíme využívat základní příkazy pro "
           "grafiku tak, abychom byli schopni jednodušší grafy funkcí vytvořit sami.");
const String kIntro3 =
    String("Na příkladu spojnicového grafu pro funkci sinus a kosinus si ukážeme, jak na to.");
const String kLesson1 = String(
    "Protože jde o vytvoření grafické prezentace, bude vhodné použít komponentu „Image“, která "
    "na svém plátně „Canvas“ umožňuje vytvářet elementární tvary a texty, které lze snadno "
    "využít pro kreslení grafů.");

class Startup : public CourseFixture {};

TEST_F(Startup, WindowCaptionsSizesAndWidgetsAfterCreation) {
    EXPECT_EQ(Form1->Caption(), String("Kreslení grafů"));
    EXPECT_EQ(Form1->Width(), 800);
    EXPECT_EQ(Form1->Height(), 600);
    EXPECT_EQ(Form1->Button1->Caption(), String("Spuštění výuky - kreslení grafů"));
    EXPECT_TRUE(Form1->Button1->Enabled());
    using Bounds = std::array<int, 4>;
    struct Place {
        const TControl* control;
        Bounds bounds;
    };
    // Comparing the four numbers as one array makes a failure show the whole rectangle. Button1
    // reaches down to 0 + 33 = 33 while Memo1 starts at 31, so the expected bounds overlap by two
    // rows.
    for (const auto& [control, bounds] :
         {Place{Form1->Image1, {0, 0, kSurfaceWidth, kSurfaceHeight}},
          Place{Form1->Memo1, {424, 31, 360, 426}}, Place{Form1->Button1, {424, 0, 360, 33}}})
        EXPECT_EQ(Bounds({control->Left(), control->Top(), control->Width(), control->Height()}),
                  bounds);
    EXPECT_EQ(Form1->Memo1->Font().Height, -13);
    EXPECT_EQ(Form1->Image1->Picture(), nullptr) << "the surface is empty until lesson 1";
}

TEST_F(Startup, LessonStateHoldsItsStartValues) {
    EXPECT_EQ(LessonState.LessonNumber, 0);
    EXPECT_EQ(LessonState.OriginX, 40);
    EXPECT_EQ(LessonState.OriginY, 228);
    EXPECT_EQ(LessonState.TimerInterval, 100);
    // Length over step gives the number of intervals, and labels number one more: 360 / 30 = 12
    // gives 13 on the x axis, 400 / 20 = 20 gives 21 on the y axis.
    EXPECT_EQ(LessonState.XAxisLength, 360);
    EXPECT_EQ(LessonState.XTickStep, 30);
    EXPECT_EQ(LessonState.YAxisRange, 400);
    EXPECT_EQ(LessonState.YTickStep, 20);
    EXPECT_EQ(LessonState.LessonStep, 0);
    EXPECT_EQ(LessonState.TickIndex, 0);
    EXPECT_EQ(LessonState.Angle, 0.0);
}

TEST_F(Startup, LessonTimersStandStoppedAtOneHundredAndOnlyTheMarqueeTicks) {
    for (TTimer* timer : Form1->LessonTimers()) {
        EXPECT_FALSE(timer->Enabled());
        EXPECT_FALSE(timer->Armed());
        EXPECT_EQ(timer->Interval(), 100u);
    }
    EXPECT_TRUE(Form1->Timer11->Armed());
    EXPECT_EQ(Form1->Timer11->Interval(), 100u);

    // Taken before the clock moves, so the later comparison shows that no tick touched the memo,
    // whatever its wording.
    const String intro = MemoText();
    Advance(10000);
    EXPECT_EQ(LessonState.LessonStep, 0);
    EXPECT_EQ(MemoText(), intro);
    EXPECT_EQ(Form1->Image1->Picture(), nullptr);
    // The position reads 20, not 0, after the hundredth tick, so a pass ends on 20 and the wrap
    // has to wait for a later tick.
    EXPECT_EQ(CreditPos, 20) << "100 marquee ticks in 10 s: five passes of twenty";
    EXPECT_TRUE(reports_.empty());
}

TEST_F(Startup, IntroductionIsExactlyTheBuiltInText) {
    // The blank line in the introduction holds a lone carriage return before its line end; the
    // blank lines that close lesson one's text are plain "\r\n".
    const String crlf = "\r\n", blank = "\r\r\n";
    EXPECT_EQ(MemoText(), kHeading + crlf + blank + kIntro1 + crlf + blank + kIntro2 + crlf +
                              blank + kIntro3 + crlf);
}

TEST_F(Startup, LessonOneTextIsExactlyTheBuiltInTextWhateverWasTyped) {
    ShowLesson1Text();
    // Typing between two calls proves that the second replaces the memo's content instead of
    // adding to it.
    Form1->Memo1->SetText(MemoText() + "typed");
    ShowLesson1Text();
    EXPECT_EQ(MemoText(), kHeading + "\r\n\r\r\n" + kLesson1 + "\r\n\r\n\r\n");
}

// Before the first lesson the strip's controls that act on a running lesson are disabled,
// and Tab passes them by.
TEST_F(Startup, TabGoesFromTheTextBoxToTheButtonThenToTheStripAndNeverToTheSurface) {
    EXPECT_EQ(Form1->Memo1->TabOrder(), 0);
    EXPECT_EQ(Form1->Button1->TabOrder(), 1);
    EXPECT_FALSE(Form1->Image1->TabStop());

    ASSERT_TRUE(ShowActive(*Form1));
    EXPECT_TRUE(HasFocus(*Form1->Memo1)) << "the window's focus starts in the text box";
    struct Press {
        bool backwards;
        const TControl* focused; // after the key
    };
    // Each press starts where the last one left the focus, so the order of the rows matters. They
    // walk the ring Memo1, Button1, SpeedBox, TryItButton and cross its seam both ways: Shift+Tab
    // from Memo1 lands on TryItButton, and Tab from there returns to Memo1.
    for (const auto& [backwards, focused] :
         {Press{false, Form1->Button1}, Press{false, Form1->SpeedBox}, Press{true, Form1->Button1},
          Press{true, Form1->Memo1}, Press{true, Form1->TryItButton}, Press{true, Form1->SpeedBox},
          Press{false, Form1->TryItButton}, Press{false, Form1->Memo1}}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        ASSERT_TRUE(PressTab(backwards));
        EXPECT_TRUE(HasFocus(*focused));
    }
}

} // namespace
