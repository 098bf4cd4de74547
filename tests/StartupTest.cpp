/*
 * Checks the program as it stands right after the main window's creation handler, before a lesson
 * is started: layout, lesson state, timers, the built-in texts and the order of focus. The fixture
 * creates the form, and most tests only read what it left behind. Two go further: one runs the
 * clock to show that only the marquee moves, and one calls ShowLesson1Text directly.
 */
#include "CourseFixture.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "marquee/CreditMarquee.h"

#include <QPlainTextEdit>

namespace {

const QString kHeading = QStringLiteral("VYKRESLENÍ GRAFU FUNKCE");
const QString kIntro1 = QStringLiteral("Velmi častou úlohou při programování je nutnost zobrazit "
                                       "grafy funkcí nebo jiných grafických závislostí.");
const QString kIntro2 = QStringLiteral(
    "Ve vývojových prostředích programovacích jazyků sice mohou být nabízené již vytvořené "
    "komponenty pro realizaci grafu, ale my se zde naučíme využívat základní příkazy pro "
    "grafiku tak, abychom byli schopni jednodušší grafy funkcí vytvořit sami.");
const QString kIntro3 = QStringLiteral(
    "Na příkladu spojnicového grafu pro funkci sinus a kosinus si ukážeme, jak na to.");
const QString kLesson1 = QStringLiteral(
    "Protože jde o vytvoření grafické prezentace, bude vhodné použít komponentu „Image“, která "
    "na svém plátně „Canvas“ umožňuje vytvářet elementární tvary a texty, které lze snadno "
    "využít pro kreslení grafů.");

class Startup : public CourseFixture {};

TEST_F(Startup, WindowCaptionsSizesAndWidgetsAfterCreation) {
    EXPECT_EQ(Form1->Caption(), QStringLiteral("Kreslení grafů"));
    EXPECT_EQ(Form1->Width(), 800);
    EXPECT_EQ(Form1->Height(), 600);
    EXPECT_EQ(Form1->Button1->Caption(), QStringLiteral("Spuštění výuky - kreslení grafů"));
    EXPECT_TRUE(Form1->Button1->Enabled());
    struct Bounds {
        const TControl* control;
        QRect rect;
    };
    // The controls overlap slightly: the image covers columns 0 to 424 and the other two start at
    // 424, while the button reaches row 32 and the text box starts at 31. Image and text box end
    // on the same row, as 31 + 426 = 457.
    for (const auto& [control, rect] :
         {Bounds{Form1->Image1, {0, 0, 425, 457}}, Bounds{Form1->Memo1, {424, 31, 360, 426}},
          Bounds{Form1->Button1, {424, 0, 360, 33}}})
        EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                  rect);
    // Ten points at 96 dots per inch are 10 * 96 / 72 = 13.3 pixels, here rounded to 13.
    EXPECT_EQ(Form1->Memo1->Font().Height, -13);
    EXPECT_EQ(Form1->Image1->Picture(), nullptr) << "the surface is empty until lesson 1";
}

TEST_F(Startup, LessonStateHoldsItsStartValues) {
    EXPECT_EQ(LessonState.LessonNumber, 0);
    EXPECT_EQ(LessonState.OriginX, 40);
    // Row 228 is the middle of the image, whose 457 rows run from 0 to 456.
    EXPECT_EQ(LessonState.OriginY, 228);
    EXPECT_EQ(LessonState.TimerInterval, 100);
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

    // The text is saved before the clock moves, so that a lesson timer firing during the ten
    // seconds would show up as a difference.
    const QString intro = MemoText();
    Advance(10000);
    EXPECT_EQ(LessonState.LessonStep, 0);
    EXPECT_EQ(MemoText(), intro);
    EXPECT_EQ(Form1->Image1->Picture(), nullptr);
    EXPECT_EQ(CreditPos, 20) << "100 marquee ticks in 10 s: five passes of twenty";
    EXPECT_TRUE(reports_.empty());
}

TEST_F(Startup, IntroductionIsExactlyTheBuiltInText) {
    // A blank line here carries an extra carriage return. The text box's own text keeps it, while
    // the Qt widget shows heading, CRLF and blank as just two newlines.
    const QString crlf = QStringLiteral("\r\n"), blank = QStringLiteral("\r\r\n");
    EXPECT_EQ(MemoText(), kHeading + crlf + blank + kIntro1 + crlf + blank + kIntro2 + crlf +
                              blank + kIntro3 + crlf);
    auto* edit = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
    EXPECT_EQ(edit->toPlainText(),
              kHeading + "\n\n" + kIntro1 + "\n\n" + kIntro2 + "\n\n" + kIntro3 + "\n");
}

TEST_F(Startup, LessonOneTextIsExactlyTheBuiltInTextWhateverWasTyped) {
    // Typing straight into the widget changes its content first, so the comparison fails if the
    // lesson's text is added to what is there instead of replacing it.
    static_cast<QPlainTextEdit*>(Form1->Memo1->Widget())->insertPlainText("typed");
    ShowLesson1Text();
    EXPECT_EQ(MemoText(), kHeading + "\r\n\r\r\n" + kLesson1 + "\r\n\r\n\r\n");
}

TEST_F(Startup, FocusGoesToTheTextBoxFirstThenTheButton) {
    QWidget* memo = Form1->Memo1->Widget();
    QWidget* button = Form1->Button1->Widget();
    EXPECT_EQ(Form1->Image1->Widget()->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(memo->focusPolicy() & Qt::TabFocus, 0);
    QWidget* next = memo->nextInFocusChain();
    // The focus chain is a ring that also holds the text box's inner widgets and widgets that Tab
    // skips. The loop passes over both, and stopping at the text box itself keeps it from going
    // round forever when nothing else takes the focus.
    while (next != memo && (memo->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, button) << "Tab moves the focus from the text box to the button";
    // Without this setting, Tab would type a tab character into the text instead of moving on to
    // the button.
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(memo)->tabChangesFocus());
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo)->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);
}

} // namespace
