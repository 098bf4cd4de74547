#include "controls/ProjectorView.h"

#include "Clipboard.h"
#include "CourseFixture.h"
#include "Dialogs.h"
#include "Keyboard.h"
#include "RowNames.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class Projector : public CourseFixture {};

struct KeysRow {
    const char* name;
    std::vector<const char*> keys;
    int zoom;
};

const std::vector<KeysRow> kKeyRows = {
    {"one step larger", {"Ctrl++"}, 125},
    {"plus where it needs shift", {"Ctrl+="}, 125},
    {"three steps to twice", {"Ctrl++", "Ctrl++", "Ctrl++"}, 200},
    {"no larger than three times",
     {"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++"},
     300},
    {"no smaller than as designed", {"Ctrl+-"}, 100},
    {"two up one down", {"Ctrl++", "Ctrl++", "Ctrl+-"}, 125},
    {"back to as designed", {"Ctrl++", "Ctrl++", "Ctrl+0"}, 100},
};

class ProjectorKeys : public Projector, public testing::WithParamInterface<KeysRow> {};

// The keys work wherever the focus is: the text box keeps none of them for itself.
TEST_P(ProjectorKeys, StepThroughTheZoomsFromAnyControl) {
    const String text = MemoText();
    for (TControl* focus : std::vector<TControl*>{Form1->Memo1, Form1->Button1}) {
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

struct FitRow {
    const char* name;
    int width, height;
    int zoom;
};

const std::vector<FitRow> kFitRows = {
    {"full hd by its height", 1920, 1080, 150},
    {"xga", 1024, 768, 125},
    {"exactly the window", 792, 566, 100},
    {"smaller than the window", 640, 480, 100},
    {"four k", 3840, 2160, 300},
    {"twice to the pixel", 1584, 1132, 200},
    {"one pixel short of twice", 1584, 1131, 150},
};

class ProjectorFit : public testing::TestWithParam<FitRow> {};

TEST_P(ProjectorFit, FullScreenTakesTheLargestStepThatFits) {
    EXPECT_EQ(LargestZoomFitting(GetParam().width, GetParam().height, 792, 566), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProjectorFit, testing::ValuesIn(kFitRows), NameOfRow());

TEST_F(Projector, F11GoesFullScreenAtTheFittingStepAndBackToTheWindowsStep) {
    PressKeys(*Form1, "Ctrl++");
    PressKeys(*Form1, "F11");
    EXPECT_TRUE(Form1->FullScreen());
    // The offscreen platform's screen (800 × 600, or 800 × 800 on Windows) is narrower than
    // 125 % of the designed 792 × 566: only 100 % fits.
    ASSERT_LT(Form1->ScreenSize().width(), 990);
    EXPECT_EQ(Form1->Zoom(), 100);
    PressKeys(*Form1, "F11");
    EXPECT_FALSE(Form1->FullScreen());
    EXPECT_EQ(Form1->Zoom(), 125);
}

// The surface's picture is the course's at every zoom: saved and copied, it keeps its size.
TEST_F(Projector, SavedAndCopiedPicturesKeepTheirSize) {
    Click();
    Advance(300);
    Form1->SetZoom(200);
    const String file = WorkDir() + "/graf.png";
    SetSaveFileNamePrompt([&](const TSaveDialog&) { return std::optional<String>(file); });
    Form1->PictureMenu1->SaveItem()->Click();
    SetSaveFileNamePrompt({});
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
    int left = client.width(), right = -1;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (const TColor pixel = Form1->Canvas()->Pixel(x, y);
                pixel != clNone && pixel != clInvalid) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(right - left, 19 * 14 - 14) << left << ".." << right;
    EXPECT_LT(right, client.width() - 1);
}

} // namespace
