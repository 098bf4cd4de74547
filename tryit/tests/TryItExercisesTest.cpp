// The exercises in the try-it window: the list, the check and its messages, the work kept for
// each exercise, the result for the teacher and a teacher's own set.
#include "Announcements.h"
#include "Clipboard.h"
#include "ExpectedPicture.h"
#include "Keyboard.h"
#include "Scrolling.h"
#include "TryItFixture.h"
#include "Utf8Path.h"
#include "WholeFile.h"
#include "controls/CourseHistory.h"
#include "exercises/PictureComparison.h"
#include "exercises/ProgramRun.h"
#include "lessons/LessonState.h"
#include "tryit/ExercisePanel.h"
#include "tryit/TryItFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr LocalMoment kLesson{2026, 12, 16, 10, 42};

// The window with the built-in exercises beside the lesson texts, as the program has them.
class TryItExercises : public TryItFixture {
  protected:
    void SetUp() override {
        TryItFixture::SetUp();
        fs::copy(KG_LESSON_TEXTS_DIR "/ulohy", WorkDir().toStdString() + "/ulohy");
    }
    TTryItForm& OpenAtTheLesson() {
        TTryItForm& form = Open();
        form.Calendar = [] { return kLesson; };
        return form;
    }
    static const ReadyExercise& Exercise(int number) {
        return TryItForm->Exercises->set.exercises.at(static_cast<std::size_t>(number - 1));
    }
    static std::string Solution(int number) { return Exercise(number).exercise.solution; }
    // Chooses exercise `number` (0: free drawing) as the learner does: in the list, with the
    // arrow keys, each of which chooses the item it comes to.
    static void Choose(int number) {
        GiveFocus(*TryItForm->ExerciseBox);
        while (TryItForm->ExerciseBox->ItemIndex() < number)
            PressKeys(*TryItForm, "Down");
        while (TryItForm->ExerciseBox->ItemIndex() > number)
            PressKeys(*TryItForm, "Up");
    }
    void Check(const std::string& code, int limitMs = 5000) {
        TryItForm->Editor->SetText(String::fromStdString(code));
        PressKeys(*TryItForm, "F6");
        for (int waited = 0; Going() && waited < limitMs; waited += 10)
            Advance(10);
    }
    static bool Solved(int number) {
        return TryItForm->Exercises->progress->SolvedAt(Exercise(number).fileName).has_value();
    }
    static String CodeFileOf(int number) {
        return ProgramDataFolder() + "/ulohy/" +
               String(Exercise(number).fileName).replace(".txt", ".cpp");
    }
    // A file's text as UTF-8, as the program writes it; "(none)" when there is no such file.
    static String Read(const String& file) {
        std::ifstream in(PathOf(file), std::ios::binary);
        if (!in.is_open())
            return "(none)";
        return String::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    static bool SamePixels(const TBitmap& one, const TBitmap& other) {
        return one.Colours() == other.Colours();
    }
};

TEST_F(TryItExercises, TheFirstOpeningShowsTheFirstExerciseWhoseStartCodeDraws) {
    OpenAtTheLesson();
    EXPECT_EQ(TryItForm->ExerciseBox->ItemIndex(), 1);
    EXPECT_EQ(TryItForm->ExerciseBox->Text(), "Úloha 1 z 11: Menší rámeček a osy");
    const ReadyExercise& first = Exercise(1);
    EXPECT_EQ(TryItForm->Editor->Text(), String::fromStdString(first.exercise.startCode));
    EXPECT_TRUE(SamePixels(Canvas(), *CleanSurface(TryItForm->Setting)));
    const String task = TryItForm->TaskView->PlainText();
    EXPECT_TRUE(task.startsWith("Menší rámeček a osy\n\nNakreslete na čistou plochu menší graf. "
                                "Rámeček je obdélník s levým horním rohem (50, 50) a pravým"))
        << "the title, then the task's lines as one paragraph: " << task.toStdString();
    EXPECT_TRUE(task.endsWith("spusťte ho klávesou F5 a doplňte obě osy.")) << task.toStdString();
    EXPECT_EQ(TryItForm->TaskView->AccessibleDescription(), task) << "a screen reader hears it";
    RunToEnd(TryItForm->Editor->Text());
    EXPECT_FALSE(SamePixels(Canvas(), *first.startPicture)) << "its start code draws";
    EXPECT_FALSE(Solved(1)) << "a run that is no check solves nothing";
}

// Each built-in task shows whole below the code, and so does the list's longest caption.
TEST_F(TryItExercises, EachTaskShowsWholeWithoutScrolling) {
    OpenAtTheLesson();
    const int count = static_cast<int>(TryItForm->Exercises->set.exercises.size());
    ASSERT_GT(count, 0);
    for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE(number);
        Choose(number);
        EXPECT_TRUE(ShowsAllOfIt(*TryItForm->TaskView))
            << Exercise(number).exercise.title.toStdString();
    }
}

TEST_F(TryItExercises, FreeDrawingStaysTheFirstItemAsBefore) {
    OpenAtTheLesson();
    Choose(0);
    EXPECT_EQ(TryItForm->ExerciseBox->Text(), "Volné kreslení");
    EXPECT_EQ(TryItForm->Editor->Text(), StarterProgram());
    EXPECT_FALSE(TryItForm->RestartExerciseButton->Enabled());
    PressKeys(*TryItForm, "F6");
    EXPECT_EQ(Message(), "Volné kreslení se nekontroluje: vyberte v seznamu úlohu.");
}

// An exercise that starts after a lesson starts from the course's own picture after it,
// drawn off screen: the same pixels as the course window's after that lesson.
TEST_F(TryItExercises, AnExerciseAfterALessonStartsFromTheCoursesPictureAfterIt) {
    for (int lesson = 1; lesson <= 4; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    TBitmap afterFour(1, 1);
    afterFour.Assign(*Form1->Image1->Picture());
    OpenAtTheLesson();
    Choose(4);
    ASSERT_EQ(Exercise(4).exercise.startLesson, 4);
    EXPECT_TRUE(SamePixels(Canvas(), afterFour));
    Check(Solution(4));
    EXPECT_EQ(Message(), "Správně!");
}

// Drawing the course off screen changes nothing of the course window: its picture, text,
// lesson, history and time are as they were, and the lesson goes on to the picture it must
// leave.
TEST_F(TryItExercises, TheCourseOffScreenLeavesTheCourseWindowAsItWas) {
    ASSERT_GE(ClickAndFinish(), 0);
    Click();
    Advance(1234); // lesson 2 half drawn
    TBitmap picture(1, 1);
    picture.Assign(*Form1->Image1->Picture());
    const String memo = MemoText();
    const TLessonState lesson = LessonState;
    const auto presses = CourseHistory.presses;
    const auto seen = CourseHistory.seenUntil;
    const Clock::Time paced = Form1->CoursePace->Now();
    const String label = Form1->LessonLabel->Caption();
    const String description = Form1->Image1->AccessibleDescription();
    OpenAtTheLesson();
    ASSERT_EQ(TryItForm->Exercises->set.problems.size(), 0U);
    EXPECT_TRUE(SamePixels(*Form1->Image1->Picture(), picture));
    EXPECT_EQ(MemoText(), memo);
    EXPECT_EQ(LessonState.LessonNumber, lesson.LessonNumber);
    EXPECT_EQ(LessonState.LessonStep, lesson.LessonStep);
    EXPECT_EQ(LessonState.TickIndex, lesson.TickIndex);
    EXPECT_EQ(CourseHistory.presses, presses);
    EXPECT_EQ(CourseHistory.seenUntil, seen);
    EXPECT_EQ(Form1->CoursePace->Now(), paced);
    EXPECT_EQ(Form1->LessonLabel->Caption(), label);
    EXPECT_EQ(Form1->Image1->AccessibleDescription(), description);
    EXPECT_FALSE(Form1->Button1->Enabled());
    while (!Form1->Button1->Enabled() && NowMs() < 60000)
        Advance(10);
    EXPECT_TRUE(Form1->Button1->Enabled()) << "lesson 2 ends as ever";
    EXPECT_EQ(LessonState.LessonNumber, 2);
}

// The course window that draws the exercises' start pictures is never shown: while the try-it
// window first opens and the pictures are drawn, a screen reader hears nothing from it (its
// lesson label, its surface, its text), only from the two windows on the screen.
TEST_F(TryItExercises, TheHiddenCourseWindowTellsAScreenReaderNothing) {
    const AllAnnouncements heard;
    ASSERT_TRUE(heard.Listening());
    OpenAtTheLesson();
    ASSERT_EQ(TryItForm->Exercises->set.problems.size(), 0U);
    EXPECT_GT(heard.Count(), 0) << "the try-it window itself is heard";
    EXPECT_EQ(heard.FromOtherWindows({Form1, TryItForm}), 0);
}

// Each way a check ends, in its own words; only a run to its end with every pixel right
// solves the exercise.
TEST_F(TryItExercises, TheCheckTellsEachOutcomeAndOnlyTheRightPictureSolves) {
    OpenAtTheLesson();
    const struct {
        const char* what;
        std::function<std::string()> code;
        std::function<void()> meanwhile;
        const char* message;
        bool solved;
    } cases[] = {
        {"an error",
         [] { return std::string("int a = 0;\nint b = 1 / a;"); },
         {},
         "Kontrola: chyba za běhu na řádku 2",
         false},
        {"the step cap",
         [] {
             TryItForm->Limits.maxSteps = 10'000;
             return std::string("for (;;) {}");
         },
         {},
         "Kontrola: program narazil na řádku 1 na nejvyšší povolený počet kroků",
         false},
        {"Esc",
         [] {
             TryItForm->Limits.maxSteps = std::numeric_limits<std::int64_t>::max();
             return std::string("int i = 0;\nfor (;;) {\n  i++;\n}");
         },
         [] { PressKeys(*TryItForm, "Esc"); }, "Kontrola přerušena: program jste zastavili", false},
        // The axes missing: 306 pixels of x's and 337 of y's, which meet in one.
        {"the start code",
         [] { return Exercise(1).exercise.startCode; },
         {},
         "Liší se 642 pixelů: v (70, 60) má být černá, je bílá; v (70, 61) má být černá, je "
         "bílá; v (70, 62) má být černá, je bílá; … Úloha není vyřešena.",
         false},
        {"the solution", [] { return Solution(1); }, {}, "Správně!", true},
    };
    std::int64_t looks = 0;
    TryItForm->SliceClock = [&looks] { return Clock::Time(std::chrono::milliseconds(looks++)); };
    for (const auto& outcome : cases) {
        SCOPED_TRACE(outcome.what);
        const std::string code = outcome.code();
        TryItForm->Editor->SetText(String::fromStdString(code));
        PressKeys(*TryItForm, "F6");
        if (outcome.meanwhile) {
            Advance(10);
            ASSERT_TRUE(Going());
            outcome.meanwhile();
        }
        for (int waited = 0; Going() && waited < 5000; waited += 10)
            Advance(10);
        ASSERT_FALSE(Going());
        EXPECT_TRUE(Message().startsWith(outcome.message)) << Message().toStdString();
        if (!outcome.solved) {
            EXPECT_TRUE(Message().endsWith(" Úloha není vyřešena.")) << Message().toStdString();
        }
        EXPECT_EQ(Solved(1), outcome.solved);
        EXPECT_EQ(TryItForm->ExerciseBox->Text().endsWith(" – vyřešeno"), outcome.solved);
    }
}

// A screen reader hears the exercise chosen and its task, and each check's result with the count of
// pixels that differ, announced as it comes; the canvas tells how many are marked.
TEST_F(TryItExercises, AScreenReaderHearsTheTaskAndEachResult) {
    OpenAtTheLesson();
    EXPECT_EQ(AccessibleNameRead(*TryItForm->TaskView), "Zadání úlohy");
    // Qt gives a list's own name as its name on Windows, where the value is read after it, and
    // its value as its name elsewhere.
    EXPECT_EQ(AccessibleValueRead(*TryItForm->ExerciseBox), "Úloha 1 z 11: Menší rámeček a osy")
        << "the list is heard as the exercise chosen";
#ifdef _WIN32
    EXPECT_EQ(AccessibleNameRead(*TryItForm->ExerciseBox), "Úloha");
#else
    EXPECT_EQ(AccessibleNameRead(*TryItForm->ExerciseBox), "Úloha 1 z 11: Menší rámeček a osy");
#endif
    DescriptionAnnouncements told(*TryItForm->MessageLabel);
    Check(Exercise(1).exercise.startCode);
    const String wrong = Message();
    ASSERT_TRUE(wrong.startsWith("Liší se 642 pixelů")) << wrong.toStdString();
    EXPECT_EQ(AccessibleNameRead(*TryItForm->MessageLabel), wrong);
    Check(Solution(1));
    ASSERT_TRUE(told.Listening());
    EXPECT_NE(std::ranges::find(told.Told(), wrong), told.Told().end());
    EXPECT_EQ(told.Told().back(), "Správně!");
}

// The check compares the pictures' own pixels: the window's zoom and the speed chosen for runs
// change nothing of it.
TEST_F(TryItExercises, TheCheckIsTheSameWhateverTheZoomAndSpeed) {
    OpenAtTheLesson();
    TryItForm->SetZoom(175);
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::Stepwise));
    Check(Exercise(1).exercise.startCode);
    EXPECT_TRUE(Message().startsWith("Liší se 642 pixelů")) << Message().toStdString();
    EXPECT_EQ(Pixels(Canvas(), kDifferenceMark), 642);
    Check(Solution(1));
    EXPECT_EQ(Message(), "Správně!");
    EXPECT_EQ(TryItForm->SpeedBox->ItemIndex(), static_cast<int>(RunPace::Stepwise))
        << "the speed chosen stays for the runs";
}

// A wrong picture: the differences marked on the canvas in the colour no exercise uses, the
// learner's picture alone at a press, and the target faintly beneath it at another.
TEST_F(TryItExercises, TheDifferencesAreMarkedAndTheTogglesShowTheLearnersPictureAndTarget) {
    OpenAtTheLesson();
    Check(Exercise(1).exercise.startCode);
    const std::int64_t differing = TryItForm->Exercises->comparison->differing;
    ASSERT_GT(differing, 0);
    EXPECT_EQ(Pixels(Canvas(), kDifferenceMark), differing);
    EXPECT_EQ(Canvas().Canvas()->Pixel(60, 228), kDifferenceMark);
    EXPECT_TRUE(TryItForm->Surface->AccessibleDescription().contains(
        String("Rozdíly od zadání jsou vyznačeny purpurově: %1 pixelů.").arg(differing)));
    TryItForm->DifferencesButton->Click();
    EXPECT_FALSE(TryItForm->DifferencesButton->Down());
    EXPECT_EQ(Pixels(Canvas(), kDifferenceMark), 0);
    EXPECT_TRUE(SamePixels(Canvas(), *TryItForm->Exercises->learner));
    TryItForm->TargetButton->Click();
    EXPECT_TRUE(TryItForm->TargetButton->Down());
    EXPECT_EQ(Canvas().Canvas()->Pixel(60, 228), 0x00BFBFBFU) << "black, faint";
    EXPECT_EQ(Canvas().Canvas()->Pixel(50, 50), clBlack) << "the learner's own drawing";
    TryItForm->DifferencesButton->Click();
    EXPECT_EQ(Canvas().Canvas()->Pixel(60, 228), kDifferenceMark);
    EXPECT_EQ(TryItForm->Exercises->learner->Canvas()->Pixel(60, 228), clWhite)
        << "the check compared the learner's picture, not what the toggles show";
}

// Each exercise keeps its own code, written at a run, a second after typing and on leaving
// it; free drawing keeps its own file as before. Leaving an exercise mid-run stops the run.
TEST_F(TryItExercises, EachExerciseKeepsItsOwnCodeAndSwitchingStopsTheRun) {
    OpenAtTheLesson();
    TryItForm->Editor->SetText("// první\n");
    Advance(1000);
    EXPECT_EQ(Read(CodeFileOf(1)), "// první\n");
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::DrawingEvery10Ms));
    TryItForm->Editor->SetText(
        "for (int i = 0; i < 400; i++) { Image1->Canvas()->SetPixel(i, 9, clRed); }");
    TryItForm->RunButton->Click();
    Advance(50);
    ASSERT_TRUE(Going());
    Choose(2);
    EXPECT_FALSE(Going()) << "the run stopped before the other exercise came";
    EXPECT_FALSE(TryItForm->RunTimer->Enabled());
    EXPECT_EQ(TryItForm->Editor->Text(), String::fromStdString(Exercise(2).exercise.startCode));
    EXPECT_EQ(Pixels(Canvas(), clRed), 0) << "exercise 2's start picture, no stray pixel";
    EXPECT_TRUE(Read(CodeFileOf(1)).startsWith("for (int i = 0;"));
    TryItForm->Editor->SetText("// druhá\n");
    Choose(1);
    EXPECT_TRUE(TryItForm->Editor->Text().startsWith("for (int i = 0;"));
    EXPECT_EQ(Read(CodeFileOf(2)), "// druhá\n");
    Choose(0);
    EXPECT_EQ(TryItForm->Editor->Text(), StarterProgram()) << "free drawing's own start";
    TryItForm->Editor->SetText("// volně\n");
    Choose(1);
    EXPECT_EQ(Read(KeptFile()), "// volně\n") << "free drawing's own file";
    EXPECT_TRUE(Read(CodeFileOf(1)).startsWith("for (int i = 0;"));
}

// What a killed program leaves is what the next start reads: the item chosen, the code of
// each exercise and the exercises solved, with when.
TEST_F(TryItExercises, TheWorkSurvivesAKill) {
    OpenAtTheLesson();
    Choose(3);
    Check(Solution(3));
    ASSERT_EQ(Message(), "Správně!");
    TryItForm->Editor->SetText("// rozpracováno\n");
    Advance(1000);
    // What a new start finds, with nothing closed or written on the way out.
    const ExerciseProgress kept(ProgramDataFolder() + "/ulohy");
    EXPECT_EQ(kept.Chosen(), Exercise(3).fileName);
    EXPECT_EQ(kept.SolvedAt(Exercise(3).fileName), kLesson);
    EXPECT_FALSE(kept.SolvedAt(Exercise(1).fileName).has_value());
    EXPECT_EQ(Read(kept.CodeFile(Exercise(3).fileName)), "// rozpracováno\n");
}

TEST_F(TryItExercises, TheNextStartPutsTheWorkBack) {
    const String folder = ProgramDataFolder() + "/ulohy";
    fs::create_directories(folder.toStdString());
    WriteWholeFile(folder + "/postup.txt",
                   String("zvoleno\t03-popisky-y.txt\nvyřešeno\t02-znacky-po-45.txt\t2026-12-16 "
                          "10:42\n")
                       .toUtf8());
    WriteWholeFile(folder + "/03-popisky-y.cpp", String("// moje popisky\n").toUtf8());
    OpenAtTheLesson();
    EXPECT_EQ(TryItForm->ExerciseBox->ItemIndex(), 3);
    EXPECT_EQ(TryItForm->Editor->Text(), "// moje popisky\n");
    EXPECT_TRUE(Solved(2));
    Choose(2);
    EXPECT_TRUE(TryItForm->ExerciseBox->Text().endsWith(" – vyřešeno"));
    TryItForm->CopyResultButton->Click();
    EXPECT_EQ(Clipboard().Text(), "Úloha 2 – vyřešeno 16. 12. 2026 10:42");
}

TEST_F(TryItExercises, StartingAgainAsksFirstThenPutsTheStartCodeBack) {
    OpenAtTheLesson();
    TryItForm->Editor->SetText("// moje\n");
    TryItForm->RestartExerciseButton->Click();
    EXPECT_EQ(TryItForm->Editor->Text(), "// moje\n") << "the first press only asks";
    EXPECT_TRUE(Message().startsWith("Opravdu začít znovu?"));
    TryItForm->RestartExerciseButton->Click();
    EXPECT_EQ(TryItForm->Editor->Text(), String::fromStdString(Exercise(1).exercise.startCode));
    EXPECT_EQ(Read(CodeFileOf(1)), String::fromStdString(Exercise(1).exercise.startCode));
    TryItForm->Editor->SetText("// zase moje\n");
    TryItForm->RunButton->Click(); // anything else between the presses forgets the question
    TryItForm->RestartExerciseButton->Click();
    EXPECT_EQ(TryItForm->Editor->Text(), "// zase moje\n");
}

// The result for the teacher: a line on the clipboard and the whole progress in a file.
TEST_F(TryItExercises, TheResultIsCopiedAsALineAndTheProgressSavedAsText) {
    OpenAtTheLesson();
    Choose(3);
    TryItForm->CopyResultButton->Click();
    EXPECT_EQ(Clipboard().Text(), "Úloha 3 – nevyřešeno");
    Check(Solution(3));
    TryItForm->CopyResultButton->Click();
    EXPECT_EQ(Clipboard().Text(), "Úloha 3 – vyřešeno 16. 12. 2026 10:42");
    String saved = WorkDir() + "/postup-ucitel.txt";
    SetSaveFileNamePrompt([&](const TSaveDialog&) { return saved; });
    TryItForm->SaveProgressButton->Click();
    const String report = Read(saved);
    EXPECT_TRUE(report.contains(
        "Úloha 3 – vyřešeno 16. 12. 2026 10:42 (Popisky osy y s jedním desetinným místem)\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("Úloha 1 – nevyřešeno (Menší rámeček a osy)\n"));
    EXPECT_TRUE(report.contains("Vyřešeno 1 z 11."));
    EXPECT_EQ(Message(), String("Postup v úlohách je uložen v souboru „%1“.").arg(saved));
}

// A teacher's folder with a bad file among good ones: the good ones are the list, the bad
// one is named with its reason, and the work in them is kept apart from the built-in set's.
TEST_F(TryItExercises, ATeachersSetIsOpenedWithItsBadFilesListed) {
    const fs::path set = PathOf(WorkDir() + "/Žák 1/Úlohy čtvrtek"); // Czech letters, spaces
    fs::create_directories(set);
    std::ofstream(set / "a.txt") << "Název: Čtverec\nStart: čistá plocha\nZadání:\nNakreslete "
                                    "čtverec.\nŘešení:\nImage1->Canvas()->Rectangle(10, 10, 50, "
                                    "50);\n";
    std::ofstream(set / "b.txt") << "Název: Bez řešení\nStart: čistá plocha\nZadání:\nNic.\n";
    std::ofstream(set / "c.txt") << "Název: Čára\nStart: po lekci 2\nZadání:\nČára.\nŘešení:\n"
                                    "Image1->Canvas()->LineTo(100, 100);\n";
    OpenAtTheLesson();
    const String builtinCode = CodeFileOf(1);
    TryItForm->Editor->SetText("// vestavěná\n");
    SetOpenFileNamePrompt([&](const TOpenDialog&) { return TextOf(set / "a.txt"); });
    TryItForm->OpenSetButton->Click();
    ASSERT_EQ(TryItForm->Exercises->set.exercises.size(), 2U) << Message().toStdString();
    EXPECT_EQ(TryItForm->ExerciseBox->Text(), "Úloha 1 z 2: Čtverec");
    EXPECT_TRUE(Message().contains("2 úlohy")) << Message().toStdString();
    EXPECT_TRUE(Message().contains("Nepoužité soubory (1): b.txt – ")) << Message().toStdString();
    EXPECT_EQ(Read(builtinCode), "// vestavěná\n") << "the built-in exercise's code kept";
    Check("Image1->Canvas()->Rectangle(10, 10, 50, 50);");
    EXPECT_EQ(Message(), "Správně!");
    EXPECT_FALSE(ExerciseProgress(ProgramDataFolder() + "/ulohy").SolvedAt("a.txt"));
}

} // namespace

namespace {

// The progress file as the next start reads it: what it cannot read counts as nothing done,
// and Windows line ends are fine.
TEST(ExerciseProgressFile, ReadsWhatItWroteAndSkipsWhatItCannotRead) {
    const fs::path folder = fs::temp_directory_path() / "kg-exercise-progress-test";
    fs::remove_all(folder);
    const String where = String::fromStdString(folder.string());
    ExerciseProgress written(where);
    written.NoteChosen("b.txt");
    written.NoteSolved("a.txt", kLesson);
    written.NoteSolved("a.txt", {2027, 1, 2, 3, 4}); // solved again: the first time stays
    written.Save();
    const ExerciseProgress read(where);
    EXPECT_EQ(read.Chosen(), "b.txt");
    EXPECT_EQ(read.SolvedAt("a.txt"), kLesson);
    EXPECT_FALSE(read.SolvedAt("b.txt").has_value());
    EXPECT_EQ(read.CodeFile("a.txt"), where + "/a.cpp");

    std::ofstream(folder / "postup.txt", std::ios::binary)
        << "zvoleno\t\r\nvyřešeno\tc.txt\t2026-12-16 10:42\r\nvyřešeno\td.txt\tvčera\n"
           "vyřešeno\te.txt\n\x01\x02 nesmysl\n";
    const ExerciseProgress odd(where);
    EXPECT_EQ(odd.Chosen(), "") << "free drawing";
    EXPECT_EQ(odd.SolvedAt("c.txt"), kLesson);
    EXPECT_FALSE(odd.SolvedAt("d.txt").has_value());
    EXPECT_FALSE(odd.SolvedAt("e.txt").has_value());
    fs::remove_all(folder);
    EXPECT_FALSE(ExerciseProgress(where).Chosen().has_value()) << "no file: nothing chosen yet";
}

TEST(ExerciseProgressFile, TheResultLineAndTheReport) {
    EXPECT_EQ(ResultLine(3, kLesson), "Úloha 3 – vyřešeno 16. 12. 2026 10:42");
    EXPECT_EQ(ResultLine(12, std::nullopt), "Úloha 12 – nevyřešeno");
    EXPECT_EQ(MomentText({2027, 1, 2, 3, 4}), "2. 1. 2027 03:04");
    EXPECT_EQ(ProgressReport("sada", {{"První", kLesson}, {"Druhá", std::nullopt}}),
              "Kreslení grafů – postup v úlohách\nSada: sada\n\n"
              "Úloha 1 – vyřešeno 16. 12. 2026 10:42 (První)\n"
              "Úloha 2 – nevyřešeno (Druhá)\n\nVyřešeno 1 z 2.\n");
}

} // namespace
