#include "Form.h"

#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Image.h"
#include "Memo.h"
#include "NativeWidget.h"

#include <QApplication>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A form with a text box, a button and a picture, on a virtual clock.
class TestForm : public TForm {
  public:
    explicit TestForm(FormHost& host) : TForm(host) {
        SetClientSize(400, 300);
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
    ApplicationOnVirtualClock host;
    TestForm form{host.Application()};

    // How many pixels of the form's canvas hold something drawn.
    int DrawnPixels() {
        int drawn = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                drawn += form.Canvas()->Pixel(x, y) != clNone;
        return drawn;
    }
    void DrawTwoWords() {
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

    form.Repaint();
    EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(Window, AnExposeFromTheWindowSystemClearsOnlyTheExposedPart) {
    form.Show();
    QApplication::processEvents();
    DrawTwoWords();
    QApplication::processEvents();
    QExposeEvent expose(QRegion(0, 180, 200, 60)); // the left word only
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

} // namespace
