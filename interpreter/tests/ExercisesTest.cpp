// The two exercises that the last lesson text sets, written out as a learner would: the
// interpreter draws what the compiled code draws, pixel for pixel.
#include "CourseVariables.h"
#include "ExpectedPicture.h"
#include "Image.h"
#include "Interpreter.h"
#include "RunTime.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The picture and the variables that the learner's code sees, as members of the window.
class LearnersWindow {
  public:
    struct Picture {
        TBitmap bitmap{kSurfaceWidth, kSurfaceHeight};
        TCanvas* Canvas() { return bitmap.Canvas(); }
        int Height() const { return kSurfaceHeight; }
    } picture;
    Picture* Image1 = &picture;
    // These starting values repeat CourseVariables(), which the interpreted run receives. If a
    // value that an exercise uses differed, the two pictures would part.
    int TickIndex = 0, OriginX = 40, OriginY = 228, TimerInterval = 100, LessonNumber = 0,
        LessonStep = 0, XAxisLength = 360, XTickStep = 30, YAxisRange = 400, YTickStep = 20;
    double Angle = 0, CurveValue = 0;

    // Hides the global Round: the pasted statements are in class scope, so their plain Round(...)
    // finds this one and gets an int.
    static int Round(double value) { return static_cast<int>(::Round(value)); }

    // The preprocessor pastes the learner's statements in as the body, so their names resolve to
    // the members above, while Exercise() reads the same file as text.
    void JoinThePoints() {
#include "JoinedPoints.inc"
    }
    void DoubleTheAngle() {
#include "DoubledAngle.inc"
    }
};

// A file that cannot be opened gives an empty string, not an error here.
std::string Exercise(const char* name) {
    std::ifstream file(std::string(KG_EXERCISES_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int RedPixels(const TBitmap& picture) {
    int count = 0;
    for (int y = 0; y < kSurfaceHeight; ++y)
        for (int x = 0; x < kSurfaceWidth; ++x)
            count += picture.Canvas()->Pixel(x, y) == clRed;
    return count;
}

TEST(InterpretedExercises, DrawWhatTheCompiledCodeDraws) {
    const struct {
        const char* file;
        void (LearnersWindow::*compiled)();
        // Two blank pictures would also be equal, so this minimum proves that the exercise drew
        // its curve.
        int fewestRedPixels;
    } exercises[] = {{"JoinedPoints.inc", &LearnersWindow::JoinThePoints, 600},
                     {"DoubledAngle.inc", &LearnersWindow::DoubleTheAngle, 359}};
    for (const auto& exercise : exercises) {
        SCOPED_TRACE(exercise.file);
        LearnersWindow window;
        (window.*exercise.compiled)();
        const CheckedProgram checked = CheckProgram(
            Exercise(exercise.file), {CourseVariables(), kSurfaceWidth, kSurfaceHeight});
        // The message is evaluated when the check fails, so back() isn't called on the empty list
        // of a faultless program.
        ASSERT_TRUE(checked.Ok()) << checked.diagnostics.back().message;
        TBitmap picture(kSurfaceWidth, kSurfaceHeight);
        Machine run(*checked.program, *picture.Canvas());
        ASSERT_EQ(run.Run(RunLimits{}.maxSteps), RunState::Finished) << run.Error();
        EXPECT_GE(RedPixels(picture), exercise.fewestRedPixels);
        EXPECT_EQ(PictureDifferences(picture, window.picture.bitmap), "");
    }
}

} // namespace
