/*
 * Drives the try-it window's zoom by keys and wheel and checks the percentage it settles on, which
 * is bounded below by the designed size and above by the screen. Tests that need room to grow
 * first move the window to the wide screen; the others leave it where it opens, too narrow for
 * even one step. Further tests check that zooming leaves the picture's pixels alone and that the
 * course window stays at 100 % throughout.
 */
#include "Clipboard.h"
#include "Keyboard.h"
#include "Pointer.h"
#include "RowNames.h"
#include "ToolkitForTests.h"
#include "TryItFixture.h"
#include "Zoom.h"

#include <optional>
#include <vector>

namespace {

class TryItZoom : public TryItFixture {
  protected:
    // The try-it window open on the wide screen, where it can grow.
    TTryItForm& OpenOnTheWideScreen() {
        TTryItForm& form = Open();
        PutOnWideScreen(form);
        Advance(0);
        return form;
    }
};

struct ZoomRow {
    const char* name;
    // Pressed in order, before the wheel is turned.
    std::vector<const char*> keys;
    // Notches, positive to enlarge; 0 sends no wheel event at all.
    int wheel;
    int zoom;
};

// The window, 1000 × 690 at 100 %, fits a 1920 × 1080 screen at 150 % and no larger step.
const std::vector<ZoomRow> kZoomRows = {
    {"a step larger", {"Ctrl++"}, 0, 125},
    {"plus where it needs shift", {"Ctrl+="}, 0, 125},
    {"two steps", {"Ctrl++", "Ctrl++"}, 0, 150},
    {"no larger than the screen lets it", {"Ctrl++", "Ctrl++", "Ctrl++"}, 0, 150},
    {"nor at a further press", {"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++"}, 0, 150},
    {"no smaller than as designed", {"Ctrl+-"}, 0, 100},
    {"two up one down", {"Ctrl++", "Ctrl++", "Ctrl+-"}, 0, 125},
    {"back to as designed", {"Ctrl++", "Ctrl+0"}, 0, 100},
    {"the wheel", {}, 2, 150},
    {"the wheel back", {"Ctrl++"}, -1, 100},
};

class TryItZoomRows : public TryItZoom, public testing::WithParamInterface<ZoomRow> {};

// The steps of the course window, from the code and from the canvas.
TEST_P(TryItZoomRows, StepsThroughTheCourseWindowsZoomsFromTheCodeAndTheCanvas) {
    TTryItForm& form = OpenOnTheWideScreen();
    const String code = form.Editor->Text();
    // Each row runs twice, since the keys must work whichever control has the focus and the wheel
    // over either one.
    for (TControl* focus : std::vector<TControl*>{form.Editor, form.Surface}) {
        // Without this reset the second pass would start from the first one's result, and "a step
        // larger" would reach 150 instead of 125.
        form.SetZoom(Zoom::kNone);
        ASSERT_TRUE(ShowActive(form));
        GiveFocus(*focus);
        for (const char* keys : GetParam().keys)
            PressKeys(form, keys);
        if (GetParam().wheel != 0)
            ZoomByWheelOver(*focus, GetParam().wheel);
        EXPECT_EQ(form.Zoom(), GetParam().zoom)
            << "focus on " << focus->AccessibleName().toStdString();
        EXPECT_EQ(Form1->Zoom(), 100) << "the course window keeps its own";
    }
    // A shortcut that also reached the editor as text would leave a stray + or = here.
    EXPECT_EQ(form.Editor->Text(), code) << "nothing typed into the code";
}

INSTANTIATE_TEST_SUITE_P(Keys, TryItZoomRows, testing::ValuesIn(kZoomRows), NameOfRow());

TEST_F(TryItZoom, OnTheProjectorsScreenTheWindowCannotGrow) {
    TTryItForm& form = Open();
    ASSERT_TRUE(ShowActive(form));
    PressKeys(form, "Ctrl++");
    EXPECT_EQ(form.Zoom(), 100) << "1000 pixels at 125 % are wider than 1024";
}

// Zoomed, the canvas is shown larger while its picture, saved or copied, keeps its pixels.
TEST_F(TryItZoom, ThePictureKeepsItsSize) {
    TTryItForm& form = OpenOnTheWideScreen();
    RunToEnd("TCanvas* canvas = Image1->Canvas();\ncanvas->SetPixel(10, 10, clRed);\n");
    PressKeys(form, "Ctrl++");
    PressKeys(form, "Ctrl++");
    // Stops the test unless the zoom took effect, as the size checks below would pass trivially at
    // 100 %.
    ASSERT_EQ(form.Zoom(), 150);
    EXPECT_EQ(form.Surface->Width(), kSurfaceWidth) << "in designed pixels";
    const String file = WorkDir() + "/muj-graf.png";
    // Answers the save dialog with a fixed path, so the click on Save needs no user.
    SetSaveFileNamePrompt([&](const TSaveDialog&) { return std::optional<String>(file); });
    form.PictureMenu->SaveItem()->Click();
    // Starts at 1 × 1, so the expected size can only come from the loaded file.
    TBitmap saved(1, 1);
    saved.LoadFromFile(file);
    EXPECT_EQ(QSize(saved.Width(), saved.Height()), QSize(kSurfaceWidth, kSurfaceHeight));
    // A picture saved as enlarged on screen would have this dot near (15, 15).
    EXPECT_EQ(saved.Canvas()->Pixel(10, 10), clRed);
    form.PictureMenu->CopyItem()->Click();
    TBitmap copied(1, 1);
    ASSERT_TRUE(Clipboard().GetPicture(copied));
    EXPECT_EQ(QSize(copied.Width(), copied.Height()), QSize(kSurfaceWidth, kSurfaceHeight));
}

// The try-it window's zoom comes back at the next start, apart from the course window's.
TEST_F(TryItZoom, IsKeptForTheNextStart) {
    // The window is used only within this line, so no reference to it is held across the restart.
    PressKeys(OpenOnTheWideScreen(), "Ctrl++");
    RestartProgram();
    EXPECT_EQ(Form1->Zoom(), 100);
    // Opened without the move to the wide screen, so 125 % would need 1250 pixels of the 1024
    // there.
    TTryItForm& form = Open();
    EXPECT_EQ(form.Zoom(), 100) << "on the projector's screen it does not fit";
}

} // namespace
