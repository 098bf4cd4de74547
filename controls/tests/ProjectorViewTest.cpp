/*
 * Checks how the main window zooms and goes full screen on the tests' small screen, and that
 * neither the picture nor the credit line suffers from it. Most tests drive Form1 as a user would,
 * with keys, wheel and menu items, then read its zoom and sizes back. The choice of the
 * full-screen step is also tested alone, as plain arithmetic on sizes. Two kinds of pixel meet
 * here: designed ones, which stay the same at every zoom, and screen ones, which are the designed
 * ones scaled.
 */
#include "controls/ProjectorView.h"

#include "Clipboard.h"
#include "CourseFixture.h"
#include "Dialogs.h"
#include "Keyboard.h"
#include "RowNames.h"
#include "ToolkitForTests.h"
#include "Zoom.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class Projector : public CourseFixture {};

// The keys are pressed in their order, starting from 100 %; zoom is the step they must end at.
struct KeysRow {
    const char* name;
    std::vector<const char*> keys;
    int zoom;
};

// On the tests' screen of 1024 × 768 pixels the window, 800 × 600 at 100 %, fits at 125 % and
// no larger step.
const std::vector<KeysRow> kKeyRows = {
    {"one step larger", {"Ctrl++"}, 125},
    {"plus where it needs shift", {"Ctrl+="}, 125},
    {"no larger than the screen lets it", {"Ctrl++", "Ctrl++", "Ctrl++"}, 125},
    {"no smaller than as designed", {"Ctrl+-"}, 100},
    {"up and down", {"Ctrl++", "Ctrl+-"}, 100},
    {"back to as designed", {"Ctrl++", "Ctrl++", "Ctrl+0"}, 100},
};

class ProjectorKeys : public Projector, public testing::WithParamInterface<KeysRow> {};

// The keys work wherever the focus is: the text box keeps none of them for itself.
TEST_P(ProjectorKeys, StepThroughTheZoomsFromAnyControl) {
    const String text = MemoText();
    for (TControl* focus : std::vector<TControl*>{Form1->Memo1, Form1->Button1}) {
        // Each focus starts from the same step; otherwise the second control would begin where the
        // first one's keys ended.
        Form1->SetZoom(100);
        GiveFocus(*focus);
        for (const char* keys : GetParam().keys)
            PressKeys(*Form1, keys);
        EXPECT_EQ(Form1->Zoom(), GetParam().zoom)
            << "focus on " << focus->AccessibleName().toStdString();
    }
    EXPECT_EQ(MemoText(), text) << "nothing typed into the text box";
}

INSTANTIATE_TEST_SUITE_P(Keys, ProjectorKeys, testing::ValuesIn(kKeyRows), NameOfRow());

// The width and height are the room on the screen, in pixels; zoom is the step expected for a
// window of 792 × 566.
struct FitRow {
    const char* name;
    int width, height;
    int zoom;
};

// The tighter side decides. At 1920 × 1080 the width would allow 200 %, but the height would need
// 1132, so 150 % is left. An exact fit counts as fitting, and 100 % is the least even where the
// window does not fit.
const std::vector<FitRow> kFitRows = {
    {"full hd by its height", 1920, 1080, 150},
    {"xga", 1024, 768, 125},
    {"exactly the window", 792, 566, 100},
    {"smaller than the window", 640, 480, 100},
    {"four k", 3840, 2160, 300},
    {"twice to the pixel", 1584, 1132, 200},
    {"one pixel short of twice", 1584, 1131, 150},
};

// Needs no course fixture, since the function under test takes only numbers.
class ProjectorFit : public testing::TestWithParam<FitRow> {};

TEST_P(ProjectorFit, FullScreenTakesTheLargestStepThatFits) {
    EXPECT_EQ(LargestZoomFitting(GetParam().width, GetParam().height, 792, 566), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProjectorFit, testing::ValuesIn(kFitRows), NameOfRow());

// The window's outer size in screen pixels.
QSize OuterOnScreen() {
    // Width and height are scaled by the current zoom before they can be compared with the screen:
    // 800 × 600 at 125 % takes 1000 × 750.
    return {Zoom::Scaled(Form1->Width(), Form1->Zoom()),
            Zoom::Scaled(Form1->Height(), Form1->Zoom())};
}

TEST_F(Projector, ZoomKeepsTheWindowInsideTheScreensFreeArea) {
    ASSERT_TRUE(ShowActive(*Form1));
    // The limits below mean something only if the form sees the screen size the test counts with.
    ASSERT_EQ(Form1->ScreenSize(), QSize(kTestScreenWidth, kTestScreenHeight));
    // Ten requests for a larger step, by two different ways in; at 150 % the window would be 1200
    // pixels wide, more than the screen's 1024.
    for (int i = 0; i < 5; ++i) {
        PressKeys(*Form1, "Ctrl++");
        Form1->FormZoomWheel(1);
        Advance(0);
        EXPECT_LE(OuterOnScreen().width(), kTestScreenWidth) << "zoom " << Form1->Zoom();
        EXPECT_LE(OuterOnScreen().height(), kTestScreenHeight) << "zoom " << Form1->Zoom();
    }
    EXPECT_EQ(Form1->Zoom(), 125) << "the largest step that fits";
}

TEST_F(Projector, F11GoesFullScreenAtTheFittingStepAndBackToTheWindowAsItWas) {
    ASSERT_TRUE(ShowActive(*Form1));
    PressKeys(*Form1, "Ctrl++");
    Advance(0);
    // Taken after the zoom to 125 %, so the way back has to restore the zoomed window and not the
    // designed one.
    const QSize client = Form1->ClientSize();
    PressKeys(*Form1, "F11");
    Advance(0);
    EXPECT_TRUE(Form1->FullScreen());
    EXPECT_EQ(Form1->Zoom(), 125) << "792 × 566 at 150 % is 1188 pixels wide";
    PressKeys(*Form1, "F11");
    Advance(0);
    EXPECT_FALSE(Form1->FullScreen());
    EXPECT_EQ(Form1->Zoom(), 125);
    EXPECT_EQ(Form1->ClientSize(), client) << "the window's size before full screen";
    EXPECT_LE(OuterOnScreen().width(), kTestScreenWidth);
    EXPECT_LE(OuterOnScreen().height(), kTestScreenHeight);
}

// The surface's picture is the course's at every zoom: saved and copied, it keeps its size.
TEST_F(Projector, SavedAndCopiedPicturesKeepTheirSize) {
    Click();
    Advance(300);
    Form1->SetZoom(200);
    const String file = WorkDir() + "/graf.png";
    // Answers the save dialog with the path. The function holds file by reference, so it is taken
    // out again right after the save.
    SetSaveFileNamePrompt([&](const TSaveDialog&) { return std::optional<String>(file); });
    Form1->PictureMenu1->SaveItem()->Click();
    SetSaveFileNamePrompt({});
    // Starts as a single pixel, so the size checked below can come only from the loaded file.
    TBitmap saved(1, 1);
    saved.LoadFromFile(file);
    EXPECT_EQ(QSize(saved.Width(), saved.Height()), QSize(kSurfaceWidth, kSurfaceHeight));
    Form1->PictureMenu1->CopyItem()->Click();
    TBitmap copied(1, 1);
    ASSERT_TRUE(Clipboard().GetPicture(copied));
    EXPECT_EQ(QSize(copied.Width(), copied.Height()), QSize(kSurfaceWidth, kSurfaceHeight));
}

// The credit line is placed in the window's designed pixels, so zoomed it stays on the
// window's canvas, whole: 20 characters 14 pixels apart.
TEST_F(Projector, TheCreditLineStaysInsideTheZoomedWindow) {
    Form1->SetZoom(200);
    Advance(2000); // the whole line, one character each 100 ms
    const QSize client = Form1->DesignedClientSize();
    // Start values beyond both edges: if nothing was drawn, right - left is negative and the first
    // check fails.
    int left = client.width(), right = -1;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (const TColor pixel = Form1->Canvas()->Pixel(x, y);
                pixel != clNone && pixel != clInvalid) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The first and last characters start 19 × 14 = 266 pixels apart; one spacing is allowed for
    // narrow or blank edges, which leaves more than 252.
    EXPECT_GT(right - left, 19 * 14 - 14) << left << ".." << right;
    // The last column must stay empty, since a line cut off by the edge would reach it.
    EXPECT_LT(right, client.width() - 1);
}

} // namespace
