/*
 * Exercises a form and its controls through their own methods and through the Qt widgets that
 * NativeWidget returns: tab order, repainting, keys, focus and outer size. TestForm supplies one
 * picture, one button and one text box, and the Window fixture puts it on a virtual-clock host.
 * Showing, exposing and framing take effect through Qt's event queue, so those tests call
 * processEvents() before they measure. Keys are sent straight to a chosen widget, which makes most
 * of the tests independent of where the focus is.
 */
#include "Form.h"

#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Image.h"
#include "Memo.h"
#include "NativeWidget.h"
#include "RowNames.h"

#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A form with a text box, a button and a picture, on a virtual clock.
class TestForm : public TForm {
  public:
    explicit TestForm(FormHost& host) : TForm(host) {
        SetClientSize(400, 300);
        // The children are created in the order picture, button, text box. The tab order test asks
        // for the text box before the button, so creation order alone cannot satisfy it.
        image = Own<TImage>(*this);
        image->SetBounds(0, 0, 100, 100);
        button = Own<TButton>(*this);
        button->SetBounds(100, 0, 100, 30);
        memo = Own<TMemo>(*this);
        memo->SetBounds(100, 30, 100, 100);
    }
    TImage* image;
    TButton* button;
    TMemo* memo;
};

class Window : public testing::Test {
  protected:
    // Has to come before form, which is built on its application.
    ApplicationOnVirtualClock host;
    TestForm form{host.Application()};

    // How many pixels of the form's canvas hold something drawn.
    int DrawnPixels() {
        int drawn = 0;
        // The bounds are the client size set in TestForm's constructor. A pixel of clNone is one
        // where the canvas holds nothing.
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                drawn += form.Canvas()->Pixel(x, y) != clNone;
        return drawn;
    }
    void DrawTwoWords() {
        // Both words lie below the controls, which end at y = 130, and far enough apart for one to
        // be exposed without the other.
        form.Canvas()->TextOut(10, 200, "left");
        form.Canvas()->TextOut(300, 200, "right");
    }
};

TEST_F(Window, TabOrderMovesTheFocusInTheOrderGivenAndSkipsThePicture) {
    form.memo->SetTabOrder(0);
    form.button->SetTabOrder(1);
    EXPECT_EQ(form.memo->TabOrder(), 0);
    EXPECT_EQ(form.button->TabOrder(), 1);
    EXPECT_EQ(form.image->TabOrder(), -1);
    EXPECT_FALSE(form.image->TabStop());
    EXPECT_TRUE(form.memo->TabStop());

    QWidget* memo = NativeWidget(*form.memo);
    QWidget* next = memo->nextInFocusChain();
    // Passes over the text box's own inner widgets, which are also in the chain, and over widgets
    // that Tab does not stop at. Coming back to the text box ends the walk, so it cannot run
    // forever if nothing else takes the focus.
    while (next != memo && (memo->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, NativeWidget(*form.button)) << "Tab moves from the text box to the button";
}

TEST_F(Window, TheCanvasHoldsWhatItDrewUntilTheWindowIsRepainted) {
    form.Show();
    QApplication::processEvents(); // the first expose, which finds nothing drawn yet
    EXPECT_EQ(DrawnPixels(), 0);
    DrawTwoWords();
    QApplication::processEvents(); // the form's own repaints of what it drew
    const int drawn = DrawnPixels();
    EXPECT_GT(drawn, 50);

    // Unlike the repaints that followed the drawing, this one clears the canvas, so a program has
    // to draw again afterwards.
    form.Repaint();
    EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(Window, AnExposeFromTheWindowSystemClearsOnlyTheExposedPart) {
    form.Show();
    QApplication::processEvents();
    DrawTwoWords();
    QApplication::processEvents();
    // Covers columns 0 to 199 and rows 180 to 239, the same ranges as the loop below; the right
    // word starts at column 300.
    QExposeEvent expose(QRegion(0, 180, 200, 60)); // the left word only
    // The event goes to the QWindow, as from the platform, and is handled before sendEvent
    // returns. The handle exists because the form has been shown.
    QCoreApplication::sendEvent(NativeWidget(form)->windowHandle(), &expose);
    for (int y = 180; y < 240; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(form.Canvas()->Pixel(x, y), clNone) << x << "," << y;
    int right = 0;
    for (int y = 180; y < 240; ++y)
        for (int x = 300; x < 400; ++x)
            right += form.Canvas()->Pixel(x, y) != clNone;
    EXPECT_GT(right, 20) << "the right word stays";
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool presses;
};

class ButtonKey : public Window, public testing::WithParamInterface<KeyCase> {
  protected:
    int clicks = 0;
    void SetUp() override {
        form.button->SetOnClick([this](TObject*) { ++clicks; });
    }
    // Sends both halves of a key stroke, since Qt's buttons click for the space bar on its
    // release. A key that acted on both halves would count two clicks and fail.
    void Press(QWidget* widget) {
        QKeyEvent down(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
        QKeyEvent up(QEvent::KeyRelease, GetParam().key, GetParam().modifiers);
        QApplication::sendEvent(widget, &down);
        QApplication::sendEvent(widget, &up);
    }
};

TEST_P(ButtonKey, PressesTheFocusedButtonWhenEnabled) {
    Press(NativeWidget(*form.button));
    EXPECT_EQ(clicks, GetParam().presses ? 1 : 0);
}

TEST_P(ButtonKey, DoesNothingToADisabledButton) {
    form.button->SetEnabled(false);
    Press(NativeWidget(*form.button));
    EXPECT_EQ(clicks, 0);
}

TEST_P(ButtonKey, ReachesTheButtonFromNowhereElse) {
    // Return and space do have a meaning in a text box, but they must not travel on to the button
    // from there or from the form.
    Press(NativeWidget(*form.memo));
    Press(NativeWidget(form));
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKey,
    testing::Values(KeyCase{"space", Qt::Key_Space, Qt::NoModifier, true},
                    KeyCase{"return", Qt::Key_Return, Qt::NoModifier, true},
                    KeyCase{"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, true},
                    KeyCase{"control_return", Qt::Key_Return, Qt::ControlModifier, false},
                    KeyCase{"letter", Qt::Key_A, Qt::NoModifier, false}),
    NameOfRow());

TEST_F(Window, TheButtonIsNeverTheWindowsDefaultButton) {
    const auto* button = static_cast<QPushButton*>(NativeWidget(*form.button));
    // In a dialog, a default or auto-default button can be pressed by an Enter typed in another
    // widget.
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
}

// Seen from the back of a classroom: the focused button is lined with the highlight colour,
// an unfocused one is not.
TEST_F(Window, AFocusedButtonIsLinedWithTheHighlightColour) {
    form.Show();
    QApplication::setActiveWindow(NativeWidget(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(NativeWidget(form)));
    auto* button = static_cast<QPushButton*>(NativeWidget(*form.button));
    const QColor highlight = button->palette().color(QPalette::Highlight);
    // Grabs the button anew at each call, so it sees the current focus. The button is 100 by 30
    // pixels, and the four points lie at the middle of its left, top, right and bottom sides, at
    // most one pixel in from the edge.
    const auto ring = [button] {
        const QImage picture = button->grab().toImage();
        return std::vector<QColor>{picture.pixelColor(0, 15), picture.pixelColor(50, 1),
                                   picture.pixelColor(99, 15), picture.pixelColor(50, 28)};
    };
    NativeWidget(*form.memo)->setFocus();
    for (const QColor& pixel : ring())
        EXPECT_NE(pixel, highlight) << "no ring without the focus";
    button->setFocus();
    for (const QColor& pixel : ring())
        EXPECT_EQ(pixel, highlight) << "the ring with the focus";
}

TEST_F(Window, EnterInTheTextBoxBreaksTheLine) {
    auto* memo = static_cast<QPlainTextEdit*>(NativeWidget(*form.memo));
    memo->setPlainText("ab");
    memo->moveCursor(QTextCursor::End);
    // Carries the text "\r", as a real Enter key does, so a handler that also inserted the event's
    // text would break the line twice.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(memo, &enter);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\n"));
}

// Qt's offscreen platform frames its windows with 2 pixels on every side, as a window
// manager does: the frame is known only once the window is shown.
TEST_F(Window, TheOuterSizeIsFittedOnceWhenTheWindowIsFirstFramed) {
    form.SetWidth(800);
    form.SetHeight(600);
    EXPECT_EQ(NativeWidget(form)->size(), QSize(800, 600)) << "no frame yet";
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.Width(), 800);
    EXPECT_EQ(form.Height(), 600);
    // The size asked for is the outer one: 800 - 2 * 2 = 796 and 600 - 2 * 2 = 596 remain inside
    // the frame.
    EXPECT_EQ(NativeWidget(form)->size(), QSize(796, 596));

    NativeWidget(form)->resize(1000, 700); // as the user or the window manager
    NativeWidget(form)->move(50, 60);      // the frame moves along
    QApplication::processEvents();
    // The earlier request for 800 by 600 must not be applied again when the frame moves. The outer
    // width now follows the window: 1000 + 4.
    EXPECT_EQ(NativeWidget(form)->size(), QSize(1000, 700));
    EXPECT_EQ(form.Width(), 1004);
}

TEST_F(Window, AnOuterSizeSetOnAFramedWindowCountsTheFrame) {
    form.Show();
    QApplication::processEvents();
    form.SetWidth(500);
    form.SetHeight(400);
    // The frame is known by now, so its 4 pixels come off at once: 500 - 4 and 400 - 4.
    EXPECT_EQ(NativeWidget(form)->size(), QSize(496, 396));
}

} // namespace
