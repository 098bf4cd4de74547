// The exercises shipped beside the lesson texts, on the course's own pictures: every file
// gives an exercise, each solution draws what its task asks, and the editor's start code
// does not already solve it.
#include "CourseFixture.h"
#include "app/TryItWindow.h"
#include "exercises/ExerciseSet.h"
#include "exercises/PictureComparison.h"
#include "exercises/ProgramRun.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// Plays the six lessons before each test and keeps the picture that each one leaves, so that
// exercises starting after a lesson get the course's real drawing.
class BuiltinExercises : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        for (int lesson = 1; lesson <= 6; ++lesson) {
            // The lessons must run in order, each drawing on what the one before left. A fatal
            // failure here also keeps the test's body from running on missing pictures.
            ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson << " did not finish";
            const TBitmap& course = *Form1->Image1->Picture();
            auto& copy = afterLesson_[static_cast<std::size_t>(lesson - 1)];
            // Image1 is one picture that the next lesson goes on changing, so its state is copied
            // now; a stored pointer would show lesson 6 for every entry.
            copy = std::make_unique<TBitmap>(course.Width(), course.Height());
            copy->Assign(course);
        }
    }

    ExerciseSet Load() {
        // The loader copies what it is lent, so the fixture keeps ownership. Lesson 1 is at index
        // 0, and at() throws for a number outside 1 to 6 instead of reading past the array.
        return LoadExerciseFolder(KG_EXERCISES_DIR, LearnersProgramSetting(), [this](int lesson) {
            return afterLesson_.at(static_cast<std::size_t>(lesson - 1)).get();
        });
    }

    static PictureComparison Compare(const TBitmap& learner, const TBitmap& target) {
        // The size does not matter: ComparePictures replaces the contents, and these tests look
        // only at the result it returns.
        TBitmap marked(1, 1);
        return ComparePictures(learner, target, marked);
    }

    std::array<std::unique_ptr<TBitmap>, 6> afterLesson_;
};

bool Holds(const TBitmap& picture, TColor colour) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Canvas()->Pixel(x, y) == colour)
                return true;
    return false;
}

TEST_F(BuiltinExercises, EveryFileGivesAnExerciseThatItsSolutionSolves) {
    const ExerciseSet set = Load();
    // Not fatal, so one run names every file that gives no exercise, with its reason.
    for (const ExerciseProblem& problem : set.problems)
        ADD_FAILURE() << problem.fileName.toStdString() << ": " << problem.reason.toStdString();
    // An unreadable folder gives an empty set without problems, and the loop below would then pass
    // without checking anything.
    ASSERT_GE(set.exercises.size(), 10U);
    std::set<String> titles;
    for (const ReadyExercise& ready : set.exercises) {
        SCOPED_TRACE(ready.fileName.toStdString());
        // insert returns false in `second` when the title is already in the set.
        EXPECT_TRUE(titles.insert(ready.exercise.title).second) << "a title twice";
        EXPECT_GE(ready.exercise.task.size(), 80) << "a task of a few sentences";
        const ProgramOutcome solved =
            RunOnPicture(ready.exercise.solution, LearnersProgramSetting(), *ready.startPicture);
        ASSERT_TRUE(solved.Finished()) << solved.failure.toStdString();
        // The solution is run a second time and must give the target made at loading, so a
        // solution whose drawing varies between runs fails. Comparing the message instead of
        // Same() makes a failure print the first differing pixels.
        EXPECT_EQ(ComparisonMessage(Compare(*solved.picture, *ready.target)), "Správně!");
        const ProgramOutcome started =
            RunOnPicture(ready.exercise.startCode, LearnersProgramSetting(), *ready.startPicture);
        ASSERT_TRUE(started.Finished()) << "the start code: " << started.failure.toStdString();
        // The start code must compile and finish, yet leave something to do; otherwise a learner
        // would be told "Správně!" without having changed a line.
        EXPECT_FALSE(Compare(*started.picture, *ready.target).Same())
            << "the start code solves the exercise already";
        // A pixel of this colour in either picture could not be told from a mark.
        EXPECT_FALSE(Holds(*ready.startPicture, kDifferenceMark) ||
                     Holds(*ready.target, kDifferenceMark))
            << "the exercise draws in the colour that marks the differences";
    }
}

TEST_F(BuiltinExercises, TheFirstExercisesStartCodeDrawsSomethingOnItsStartPicture) {
    const ExerciseSet set = Load();
    ASSERT_FALSE(set.exercises.empty());
    const ReadyExercise& first = set.exercises.front();
    const ProgramOutcome started =
        RunOnPicture(first.exercise.startCode, LearnersProgramSetting(), *first.startPicture);
    ASSERT_TRUE(started.Finished()) << started.failure.toStdString();
    // Compared with the start picture, not the target: the code offered first must visibly change
    // more than 1000 pixels.
    EXPECT_GT(Compare(*started.picture, *first.startPicture).differing, 1000);
}

// A pixel of each target that shows the task was understood as its text states it.
TEST_F(BuiltinExercises, TargetsHoldWhatTheTasksDescribe) {
    const ExerciseSet set = Load();
    // The places follow from the origin (40, 228), one pixel to a degree and 200 pixels to 1. The
    // sine's peak at 90° is therefore at (40 + 90, 228 − 200) = (130, 28), and 359° falls at x =
    // 399. Pairs of neighbouring pixels, such as y 396 and 397, pin down where a line ends.
    const struct {
        const char* file;
        int x, y;
        TColor colour;
    } pixels[] = {
        {"01-ramecek-a-osy.txt", 70, 396, clBlack},
        {"01-ramecek-a-osy.txt", 70, 397, clWhite},
        {"01-ramecek-a-osy.txt", 374, 406, clBlack},
        {"02-znacky-po-45.txt", 85, 225, clBlack},
        {"02-znacky-po-45.txt", 400, 231, clBlack},
        {"02-znacky-po-45.txt", 85, 232, clWhite},
        {"04-sinusovka-carou.txt", 399, 231, clRed}, // the last point, step 359
        {"04-sinusovka-carou.txt", 130, 28, clRed},
        {"05-dvojnasobny-uhel.txt", 85, 28, clRed}, // sin(2 · 45°) = 1
        {"06-kosinus-zelene.txt", 41, 28, 0x008000},
        {"06-kosinus-zelene.txt", 130, 28, clRed}, // the sine stays
        {"07-parabola-a-primka.txt", 40, 28, clBlue},
        {"07-parabola-a-primka.txt", 40, 428, 0x008000},
        {"07-parabola-a-primka.txt", 400, 28, 0x008000}, // where they meet, the line
        {"08-absolutni-sinus.txt", 310, 28, 0x800080},   // |sin 270°| = 1
        {"09-plocha-pod-krivkou.txt", 130, 227, 0xFFFF00},
        {"09-plocha-pod-krivkou.txt", 130, 28, clRed},
        {"09-plocha-pod-krivkou.txt", 130, 228, clBlack},
    };
    for (const auto& pixel : pixels) {
        SCOPED_TRACE(std::string(pixel.file) + " (" + std::to_string(pixel.x) + ", " +
                     std::to_string(pixel.y) + ")");
        // Looked up by name, so adding an exercise to the folder does not shift the table.
        const auto found = std::find_if(set.exercises.begin(), set.exercises.end(),
                                        [&](const auto& e) { return e.fileName == pixel.file; });
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(found, set.exercises.end());
        // Colours are compared by name so that a failure reads in words. Two different colours
        // cannot pass as one, since the table's names are distinct and any other colour gives its
        // own RGB.
        EXPECT_EQ(ColourName(found->target->Canvas()->Pixel(pixel.x, pixel.y)),
                  ColourName(pixel.colour));
    }
}

} // namespace
