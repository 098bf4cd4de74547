/*
 * Drives a TTrackBar through the real QSlider beneath it and checks which moves the program hears
 * of. SliderForm writes each change and release into one string, so a test can compare both the
 * kind and the order of the notifications. The Timeline fixture shows and activates the form
 * first, because key presses and focus need an active window. The tests then cover positions set
 * by the program, keys, marks, the focus lining and a mouse drag.
 */
#include "TrackBar.h"

#include "ApplicationOnVirtualClock.h"
#include "Form.h"
#include "NativeWidget.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A form with one slider from 0 to 1000 that logs its notifications, each followed by a space,
// such as "move@501 move@0 ".
class SliderForm : public TForm {
  public:
    explicit SliderForm(FormHost& host) : TForm(host) {
        SetClientSize(300, 60);
        bar = Own<TTrackBar>(*this);
        bar->SetBounds(10, 10, 280, 30);
        bar->SetMax(1000);
        // Dragging() is asked during the notification, which is what tells a mouse drag from a key
        // press in the log.
        bar->SetOnChange([this](TObject*) {
            events += (bar->Dragging() ? "drag@" : "move@") + std::to_string(bar->Position()) + " ";
        });
        bar->SetOnRelease([this](TObject*) { events += "release "; });
    }
    TTrackBar* bar;
    std::string events;
};

class Timeline : public testing::Test {
  protected:
    void SetUp() override {
        form.Show();
        QApplication::setActiveWindow(NativeWidget(form));
        ASSERT_TRUE(QTest::qWaitForWindowActive(NativeWidget(form)));
    }
    QSlider* Slider() { return static_cast<QSlider*>(NativeWidget(*form.bar)); }
    // The centre of the handle in slider coordinates, taking the handle's centre to travel from 10
    // pixels inside one end to 10 inside the other. For a width of 280, a maximum of 1000 and a
    // value of 500 it gives 10 + 260 * 500 / 1000 = 140. The maximum must not be zero.
    QPoint Handle() {
        const QSlider* s = Slider();
        const int span = s->width() - 20;
        return {10 + span * s->value() / s->maximum(), s->height() / 2};
    }
    // Declared before the form, which is built on it and must be destroyed first.
    ApplicationOnVirtualClock app;
    SliderForm form{app.Application()};
};

TEST_F(Timeline, TheProgramsPositionsRunNothing) {
    form.bar->SetPosition(300);
    // Lowering the maximum below the position pulls the position down from 300 to 200, and this
    // too is silent.
    form.bar->SetMax(200);
    EXPECT_EQ(form.bar->Position(), 200);
    EXPECT_EQ(form.events, "");
}

TEST_F(Timeline, KeysMoveItAsTheLearnersChange) {
    form.bar->SetPosition(500);
    NativeWidget(*form.bar)->setFocus();
    QTest::keyClick(Slider(), Qt::Key_Right);
    QTest::keyClick(Slider(), Qt::Key_Home);
    EXPECT_EQ(form.events, "move@501 move@0 ");
}

// The arrows by the line size, Page Up and Page Down from mark to mark and on to the ends.
TEST_F(Timeline, TheKeysStepByTheLineSizeAndFromMarkToMark) {
    form.bar->SetLineSize(100);
    // From 500 Page Up goes to 700, the next mark above, then to the end at 1000, where a further
    // press changes nothing. Page Down returns over 700, 450 and 200 to 0.
    form.bar->SetMarks({200, 450, 700});
    form.bar->SetPosition(500);
    NativeWidget(*form.bar)->setFocus();
    const struct {
        Qt::Key key;
        int position;
    } presses[] = {
        {Qt::Key_Right, 600},    {Qt::Key_Left, 500},     {Qt::Key_PageUp, 700},
        {Qt::Key_PageUp, 1000},  {Qt::Key_PageUp, 1000},  {Qt::Key_PageDown, 700},
        {Qt::Key_PageDown, 450}, {Qt::Key_PageDown, 200}, {Qt::Key_PageDown, 0},
        {Qt::Key_End, 1000},     {Qt::Key_Home, 0},
    };
    for (const auto& press : presses) {
        QTest::keyClick(Slider(), press.key);
        EXPECT_EQ(form.bar->Position(), press.position)
            << QKeySequence(press.key).toString().toStdString();
    }
    // Stepping between marks must leave the line size as it was set.
    EXPECT_EQ(form.bar->LineSize(), 100);
}

// Seen from the back of a classroom, as the buttons: focused, it is lined with the
// highlight colour.
TEST_F(Timeline, AFocusedTimelineIsLinedWithTheHighlightColour) {
    const QColor highlight = Slider()->palette().color(QPalette::Highlight);
    // Samples the middle of each of the four sides, one pixel in from the edge.
    const auto lining = [this] {
        const QImage picture = Slider()->grab().toImage();
        const int w = picture.width(), h = picture.height();
        return std::vector<QColor>{picture.pixelColor(1, h / 2), picture.pixelColor(w / 2, 1),
                                   picture.pixelColor(w - 2, h / 2),
                                   picture.pixelColor(w / 2, h - 2)};
    };
    Slider()->clearFocus();
    for (const QColor& pixel : lining())
        EXPECT_NE(pixel, highlight) << "no lining without the focus";
    Slider()->setFocus();
    for (const QColor& pixel : lining())
        EXPECT_EQ(pixel, highlight) << "the lining with the focus";
}

TEST_F(Timeline, ADragIsToldWhileItLastsAndWhenItEndsAndHoldsOffTheProgram) {
    form.bar->SetPosition(0);
    QSlider* slider = Slider();
    const QPoint start = Handle();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    QTest::mouseMove(slider, start + QPoint(100, 0));
    // The slider is held, so this call must not take it back to 0; the same position is expected
    // again after the release.
    form.bar->SetPosition(0); // the program's tick while the learner drags
    const int dragged = form.bar->Position();
    EXPECT_GT(dragged, 0);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(100, 0));
    // Searching from position 0 backwards matches only at the start, so the first entry must be a
    // drag: the SetPosition before the press logged nothing.
    EXPECT_EQ(form.events.rfind("drag@", 0), 0u) << form.events;
    EXPECT_NE(form.events.find("release"), std::string::npos) << form.events;
    EXPECT_EQ(form.bar->Position(), dragged);
    EXPECT_FALSE(form.bar->Dragging());
}

TEST_F(Timeline, MarksAreKeptAsGiven) {
    form.bar->SetMarks({0, 250, 1000});
    EXPECT_EQ(form.bar->Marks(), (std::vector<int>{0, 250, 1000}));
}

} // namespace
