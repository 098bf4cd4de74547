#include "ApplicationOnVirtualClock.h"
#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "NativeWidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// A form with a picture, a button and a text box side by side, as designed at 100 %.
class TestForm : public TForm {
  public:
    explicit TestForm(FormHost& host) : TForm(host) {
        SetClientSize(400, 301);
        image = Own<TImage>(*this);
        image->SetBounds(0, 0, 100, 75);
        button = Own<TButton>(*this);
        button->SetBounds(100, 0, 100, 30);
        memo = Own<TMemo>(*this);
        memo->SetBounds(100, 30, 100, 101);
        TFont font = memo->Font();
        font.Height = -13;
        memo->SetFont(font);
    }
    TImage* image;
    TButton* button;
    TMemo* memo;
};

class ZoomedForm : public testing::Test {
  protected:
    ApplicationOnVirtualClock host;
    TestForm form{host.Application()};

    // A picture with a different colour in every pixel, so that a block shows its source.
    void PaintDistinctPixels() {
        TCanvas* canvas = form.image->Canvas();
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 100; ++x)
                canvas->SetPixel(x, y, RGB(x, y, (x * 7 + y) % 256));
    }
    static QImage Shown(QWidget& widget) { return widget.grab().toImage(); }
};

struct ZoomRow {
    int percent;
    QRect button;   // on the screen
    QSize client;   // on the screen
    int memoFontPx; // on the screen
};

class EveryStep : public ZoomedForm, public testing::WithParamInterface<ZoomRow> {};

TEST_P(EveryStep, ScalesTheControlsTheirFontsAndTheWindowWhileTheDesignStays) {
    const ZoomRow& row = GetParam();
    form.SetZoom(row.percent);
    EXPECT_EQ(NativeWidget(*form.button)->geometry(), row.button);
    EXPECT_EQ(NativeWidget(form)->size(), row.client);
    EXPECT_EQ(QFontInfo(NativeWidget(*form.memo)->font()).pixelSize(), row.memoFontPx);
    // The surface and the text box touch the button at every zoom.
    EXPECT_EQ(NativeWidget(*form.image)->geometry().right() + 1, row.button.left());
    EXPECT_EQ(NativeWidget(*form.memo)->geometry().top(), row.button.bottom() + 1);
    // Everything the program asks of the form is in designed pixels.
    EXPECT_EQ(
        QRect(form.button->Left(), form.button->Top(), form.button->Width(), form.button->Height()),
        QRect(100, 0, 100, 30));
    EXPECT_EQ(form.DesignedClientSize(), QSize(400, 301));
    form.image->Canvas();
    EXPECT_EQ(form.image->Picture()->Width(), 100);
    EXPECT_EQ(form.image->Picture()->Height(), 75);

    form.SetZoom(100);
    EXPECT_EQ(NativeWidget(*form.button)->geometry(), QRect(100, 0, 100, 30));
    EXPECT_EQ(NativeWidget(form)->size(), QSize(400, 301));
    EXPECT_EQ(QFontInfo(NativeWidget(*form.memo)->font()).pixelSize(), 13);
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryStep,
                         testing::Values(ZoomRow{100, {100, 0, 100, 30}, {400, 301}, 13},
                                         ZoomRow{125, {125, 0, 125, 38}, {500, 376}, 16},
                                         ZoomRow{150, {150, 0, 150, 45}, {600, 452}, 20},
                                         ZoomRow{200, {200, 0, 200, 60}, {800, 602}, 26},
                                         ZoomRow{250, {250, 0, 250, 75}, {1000, 753}, 33},
                                         ZoomRow{300, {300, 0, 300, 90}, {1200, 903}, 39}),
                         [](const auto& row) { return std::to_string(row.param.percent); });

// At a whole multiple each pixel of the picture is a block of exactly its colour.
TEST_F(ZoomedForm, WholeMultiplesShowEachPixelAsABlockOfItsColour) {
    PaintDistinctPixels();
    for (const int factor : {2, 3}) {
        form.SetZoom(factor * 100);
        const QImage shown = Shown(*NativeWidget(*form.image));
        ASSERT_EQ(shown.size(), QSize(100 * factor, 75 * factor));
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += shown.pixel(x, y) !=
                         form.image->Picture()->Canvas()->Raster().pixel(x / factor, y / factor);
        EXPECT_EQ(wrong, 0) << factor << "x";
    }
}

// Between whole multiples pixels are 1 or 2 screen pixels wide, never blended: every
// screen pixel has the colour of a picture pixel that it lies on.
TEST_F(ZoomedForm, OtherStepsNeverBlendColours) {
    PaintDistinctPixels();
    const QImage& raster = form.image->Picture()->Canvas()->Raster();
    for (const int percent : {125, 150, 250}) {
        form.SetZoom(percent);
        const QImage shown = Shown(*NativeWidget(*form.image));
        int blended = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                std::set<QRgb> under;
                for (int sy = y * 100 / percent; sy <= ((y + 1) * 100 - 1) / percent; ++sy)
                    for (int sx = x * 100 / percent; sx <= ((x + 1) * 100 - 1) / percent; ++sx)
                        under.insert(raster.pixel(std::min(sx, 99), std::min(sy, 74)));
                blended += !under.contains(shown.pixel(x, y));
            }
        EXPECT_EQ(blended, 0) << percent << " %";
    }
}

// The form's own canvas takes designed pixels and is shown scaled like the rest.
TEST_F(ZoomedForm, TheFormsCanvasIsShownScaled) {
    form.SetZoom(200);
    form.Canvas()->Brush.Color = clRed;
    form.Canvas()->Pen.Color = clRed;
    form.Canvas()->Rectangle(300, 200, 310, 205);
    EXPECT_EQ(form.Canvas()->Pixel(305, 202), clRed);
    const QImage shown = Shown(*NativeWidget(form));
    EXPECT_EQ(shown.pixel(600, 400), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(619, 409), qRgb(255, 0, 0));
    EXPECT_NE(shown.pixel(620, 410), qRgb(255, 0, 0));
    EXPECT_NE(shown.pixel(599, 399), qRgb(255, 0, 0));
}

struct WheelRow {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> eighths; // one wheel event each
    std::vector<int> notches; // what the form's handler hears
};

class ZoomWheel : public ZoomedForm, public testing::WithParamInterface<WheelRow> {};

// The wheel with Ctrl zooms the form from over any control; the text box under the pointer
// neither zooms its own text nor scrolls.
TEST_P(ZoomWheel, ReachesTheFormInWholeNotches) {
    std::vector<int> heard;
    form.SetOnZoomWheel([&](int notches) { heard.push_back(notches); });
    form.memo->SetText(QString("řádek\r\n").repeated(40));
    auto* box = static_cast<QPlainTextEdit*>(NativeWidget(*form.memo));
    const int fontBefore = QFontInfo(box->font()).pixelSize();
    for (const int eighths : GetParam().eighths) {
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, eighths), Qt::NoButton, GetParam().modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(box->viewport(), &wheel);
    }
    EXPECT_EQ(heard, GetParam().notches);
    EXPECT_EQ(QFontInfo(box->font()).pixelSize(), fontBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, ZoomWheel,
    testing::Values(WheelRow{"one_notch_away", Qt::ControlModifier, {120}, {1}},
                    WheelRow{"two_notches_back", Qt::ControlModifier, {-240}, {-2}},
                    WheelRow{"touchpad_halves", Qt::ControlModifier, {60, 60, 60}, {1}},
                    WheelRow{"without_ctrl", Qt::NoModifier, {120, -120}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ZoomedForm, FullScreenKeepsItsSizeWhenTheZoomChanges) {
    form.SetFullScreen(true);
    EXPECT_TRUE(form.FullScreen());
    const QSize before = NativeWidget(form)->size();
    form.SetZoom(200);
    EXPECT_EQ(NativeWidget(form)->size(), before);
    form.SetFullScreen(false);
    EXPECT_FALSE(form.FullScreen());
    EXPECT_GT(form.ScreenSize().width(), 0);
}

} // namespace
