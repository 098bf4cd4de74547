// The try-it window as designed: it fits a classroom projector's 1024 x 768 screen at 100 %,
// with every control whole and apart, the canvas at the surface's size and room for the code.
#include "Scrolling.h"
#include "TryItFixture.h"

#include <iterator>
#include <vector>

namespace {

// Windows 10's frame at 100 %, the widest of the desktops the program runs on: 8 pixels each
// side and below, counted in the window's outer size, and a 31-pixel title bar.
constexpr int kFrameWidth = 16, kFrameHeight = 39;
// A 1024 x 768 screen less a taskbar of 38 pixels.
constexpr int kScreenWidth = 1024, kScreenHeight = 730;

using TryItDesign = TryItFixture;

struct Bounds {
    int left, top, right, bottom; // right and bottom just outside

    explicit Bounds(const TControl& control)
        : left(control.Left()), top(control.Top()), right(left + control.Width()),
          bottom(top + control.Height()) {}
    bool Within(int width, int height) const {
        return left >= 0 && top >= 0 && right <= width && bottom <= height;
    }
    bool Overlaps(const Bounds& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct Named {
    const char* name;
    const TControl* control;
};

std::vector<Named> Controls(const TTryItForm& form) {
    return {{"Surface", form.Surface},
            {"Editor", form.Editor},
            {"VariablesList", form.VariablesList},
            {"RunButton", form.RunButton},
            {"StopButton", form.StopButton},
            {"StepButton", form.StepButton},
            {"SpeedLabel", form.SpeedLabel},
            {"SpeedBox", form.SpeedBox},
            {"CleanButton", form.CleanButton},
            {"CourseButton", form.CourseButton},
            {"MessageLabel", form.MessageLabel},
            {"ExerciseLabel", form.ExerciseLabel},
            {"ExerciseBox", form.ExerciseBox},
            {"TaskView", form.TaskView},
            {"CheckButton", form.CheckButton},
            {"RestartExerciseButton", form.RestartExerciseButton},
            {"DifferencesButton", form.DifferencesButton},
            {"TargetButton", form.TargetButton},
            {"CopyResultButton", form.CopyResultButton},
            {"SaveProgressButton", form.SaveProgressButton},
            {"OpenSetButton", form.OpenSetButton}};
}

TEST_F(TryItDesign, TheWindowFitsA1024By768ScreenWithItsFrameAndATaskbar) {
    const TTryItForm& form = Open();
    const QSize client = form.DesignedClientSize();
    EXPECT_LE(client.width() + kFrameWidth, kScreenWidth) << client.width();
    EXPECT_LE(client.height() + kFrameHeight, kScreenHeight) << client.height();
    const std::vector<Named> controls = Controls(form);
    for (auto one = controls.begin(); one != controls.end(); ++one) {
        SCOPED_TRACE(one->name);
        const Bounds bounds(*one->control);
        EXPECT_TRUE(bounds.Within(client.width(), client.height()));
        for (auto other = std::next(one); other != controls.end(); ++other)
            EXPECT_FALSE(bounds.Overlaps(Bounds(*other->control))) << "overlaps " << other->name;
    }
    EXPECT_EQ(form.Surface->Left(), 0);
    EXPECT_EQ(form.Surface->Top(), 0);
    EXPECT_EQ(form.Surface->Width(), 425) << "the surface's own size, whole";
    EXPECT_EQ(form.Surface->Height(), 457);
}

// The code's lines show whole in the editor up to some 72 characters, as long as the lines of the
// exercises' solutions mostly are.
TEST_F(TryItDesign, TheEditorShowsTheCodesLinesWhole) {
    TTryItForm& form = Open();
    form.Editor->SetText(
        "TCanvas* canvas = Image1->Canvas();\n"
        "canvas->LineTo(OriginX + 360, OriginY);\n"
        "for (LessonStep = 0; LessonStep <= 360; LessonStep++) {\n"
        "    canvas->SetPixel(x, Round(OriginY - t * (YAxisRange / 2)), clGreen);\n"
        "}\n");
    EXPECT_TRUE(ShowsAllOfIt(*form.Editor));
}

} // namespace
