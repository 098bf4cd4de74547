// The try-it window on the whole program in virtual time: opening it, runs, errors, stop,
// steps and speeds, and the pictures that runs start from.
#include "ExpectedPicture.h"
#include "Keyboard.h"
#include "TryItFixture.h"
#include "lessons/LessonState.h"
#include "tryit/TryItFiles.h"

#include <chrono>
#include <functional>
#include <limits>
#include <vector>

namespace {

using TryItRun = TryItFixture;

const char* const kThreePixels = "TCanvas* canvas = Image1->Canvas();\n"
                                 "canvas->SetPixel(10, 10, clRed);\n"
                                 "canvas->SetPixel(11, 10, clRed);\n"
                                 "canvas->SetPixel(12, 10, clRed);\n";

TEST_F(TryItRun, OpensFromTheMenuTheShortcutAndTheStripWithTheEditorFocused) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"menu item", [] { Form1->TryIt1->Click(); }},
        {"Ctrl+E", [] { PressKeys(*Form1, "Ctrl+E"); }},
        {"strip button", [] { Form1->TryItButton->Click(); }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        open();
        ASSERT_NE(TryItForm, nullptr);
        EXPECT_TRUE(TryItForm->Visible());
        EXPECT_EQ(TryItForm->Caption(), "Vyzkoušejte si – kreslení grafů");
        ASSERT_TRUE(ShowActive(*TryItForm)); // as the window system makes it active
        EXPECT_TRUE(HasFocus(*TryItForm->Editor));
        TryItForm->Close();
        EXPECT_FALSE(TryItForm->Visible());
    }
    EXPECT_EQ(Form1->TryIt1->ShortCut(), "Ctrl+E");
}

TEST_F(TryItRun, StartsFromACopyOfTheCoursePictureOrTheSurfaceLessonOneLeaves) {
    Open();
    TBitmap beforeLesson1(425, 457);
    beforeLesson1.Assign(Canvas());
    TryItForm->Close();
    ASSERT_GE(ClickAndFinish(), 0);
    EXPECT_EQ(PictureDifferences(beforeLesson1, *Form1->Image1->Picture()), "");
    ASSERT_GE(ClickAndFinish(), 0); // the axes
    Open();
    EXPECT_EQ(PictureDifferences(Canvas(), *Form1->Image1->Picture()), "");
    const String copy = TryItForm->Surface->AccessibleDescription();
    EXPECT_EQ(copy, "Kopie obrázku z kurzu. " + Form1->Image1->AccessibleDescription());
    RunToEnd(kThreePixels);
    EXPECT_EQ(Form1->Image1->Picture()->Canvas()->Pixel(10, 10), clWhite) << "the course's own";
    EXPECT_EQ(TryItForm->Surface->AccessibleDescription(), copy + " Přes to kreslil váš program.");
    TryItForm->CleanButton->Click();
    EXPECT_EQ(PictureDifferences(Canvas(), beforeLesson1), "");
    RunToEnd(kThreePixels);
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    TryItForm->CourseButton->Click();
    EXPECT_EQ(PictureDifferences(Canvas(), *Form1->Image1->Picture()), "");
}

TEST_F(TryItRun, EveryRunStartsFromTheStartingPicture) {
    Open();
    TBitmap start(425, 457);
    start.Assign(Canvas());
    RunToEnd(kThreePixels);
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    RunToEnd(kThreePixels);
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    RunToEnd("int nothing = 0;");
    EXPECT_EQ(PictureDifferences(Canvas(), start), "");
    EXPECT_EQ(Message(), "Hotovo: program doběhl do konce.");
}

TEST_F(TryItRun, TheExerciseDrawsTheCourseSineOnTheCoursePicture) {
    for (int lesson = 1; lesson <= 5; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
    Open();
    EXPECT_EQ(TryItForm->Editor->Text(), StarterProgram());
    TryItForm->CleanButton->Click();
    RunToEnd(StarterProgram());
    EXPECT_EQ(Pixels(Canvas(), clRed), 359);
    for (int y = 0; y < 457; ++y) {
        for (int x = 0; x < 425; ++x) {
            if (Canvas().Canvas()->Pixel(x, y) == clRed) {
                ASSERT_EQ(Form1->Image1->Picture()->Canvas()->Pixel(x, y), clRed) << x << ", " << y;
            }
        }
    }
    TryItForm->CourseButton->Click();
    RunToEnd(StarterProgram());
    EXPECT_EQ(PictureDifferences(Canvas(), *Form1->Image1->Picture()), "");
}

TEST_F(TryItRun, AnErrorDrawsNothingMarksItsLineAndPutsTheCaretAtItsColumn) {
    const char* const mistakes[] = {
        "int a = 1\nint b = 2;",
        "TCanvas* canvas = Image1->Canvas();\nAngel = 1;",
        "int a = 1;\n\n  a = sin(1, 2);",
        "for (int i = 0; i < 3; i++) {\n  i = i + 1;\n",
    };
    Open();
    RunToEnd(kThreePixels);
    for (const char* mistake : mistakes) {
        SCOPED_TRACE(mistake);
        const CheckedProgram checked = CheckProgram(mistake, TryItForm->Setting);
        ASSERT_FALSE(checked.Ok());
        const Diagnostic& error = checked.diagnostics.back();
        RunToEnd(mistake);
        EXPECT_EQ(Pixels(Canvas(), clRed), 3) << "the picture stays as the last run left it";
        EXPECT_EQ(TryItForm->Editor->MarkedLine(), error.at.line);
        EXPECT_EQ(TryItForm->Editor->CaretLine(), error.at.line);
        EXPECT_EQ(TryItForm->Editor->CaretColumn(), error.at.column);
        EXPECT_EQ(Message(), String("Chyba na řádku %1, sloupec %2: %3")
                                 .arg(error.at.line)
                                 .arg(error.at.column)
                                 .arg(String::fromStdString(error.message)));
    }
    RunToEnd("TCanvas* canvas = Image1->Canvas();\nAngel = 1;");
    EXPECT_TRUE(Message().contains("„Angle“")) << Message().toStdString();
}

TEST_F(TryItRun, ARunTimeErrorStopsTheRunAtItsLine) {
    Open();
    RunToEnd("int zero = 0;\nImage1->Canvas()->SetPixel(1, 1, clRed);\nint q = 5 / zero;\n"
             "Image1->Canvas()->SetPixel(2, 1, clRed);");
    EXPECT_TRUE(Message().startsWith("Chyba za běhu na řádku 3: ")) << Message().toStdString();
    EXPECT_EQ(TryItForm->Editor->MarkedLine(), 3);
    EXPECT_EQ(Pixels(Canvas(), clRed), 1);
}

// Each tick of an endless run keeps the event loop at most some 20 ms, so both windows
// answer; the course's own ticks go on meanwhile.
TEST_F(TryItRun, AnEndlessLoopLeavesBothWindowsRunningUntilEscStopsIt) {
    Open();
    Click();
    Advance(50); // the course's lesson 1 ticks first 100 ms after the press
    const int stepBefore = LessonState.LessonStep;
    // No step cap: the loop must run until Esc however fast the machine gets through it.
    TryItForm->Limits.maxSteps = std::numeric_limits<std::int64_t>::max();
    TryItForm->Editor->SetText("int i = 0;\nfor (;;) {\n  i++;\n}");
    PressKeys(*TryItForm, "Ctrl+Return");
    for (int ms = 0; ms < 100; ms += 10) {
        const auto start = std::chrono::steady_clock::now();
        Advance(10);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
        ASSERT_TRUE(Going()) << Message().toStdString();
    }
    EXPECT_EQ(LessonState.LessonStep, stepBefore + 1) << "the course went on meanwhile";
    const int line = TryItForm->Running->Line();
    EXPECT_TRUE(line == 2 || line == 3) << line;
    PressKeys(*TryItForm, "Esc");
    EXPECT_FALSE(Going());
    EXPECT_FALSE(TryItForm->RunTimer->Enabled());
    EXPECT_EQ(Message(), String("Program zastaven na řádku %1.").arg(line));
}

TEST_F(TryItRun, F8StepsOneStatementAtATimeAndMarksTheLineThatRunsNext) {
    Open();
    TryItForm->Editor->SetText(kThreePixels);
    PressKeys(*TryItForm, "F8");
    EXPECT_EQ(TryItForm->SpeedBox->ItemIndex(), static_cast<int>(RunPace::Stepwise));
    const struct { int marked, redPixels; } steps[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& step : steps) {
        EXPECT_EQ(TryItForm->Editor->MarkedLine(), step.marked);
        EXPECT_EQ(Pixels(Canvas(), clRed), step.redPixels);
        Advance(500);
        EXPECT_EQ(Pixels(Canvas(), clRed), step.redPixels) << "nothing runs between presses";
        PressKeys(*TryItForm, "F8");
    }
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    EXPECT_EQ(Message(), "Hotovo: program doběhl do konce.");
    EXPECT_EQ(TryItForm->Editor->MarkedLine(), 0);
    PressKeys(*TryItForm, "F5"); // the pace still stepwise: the run waits at its first line
    EXPECT_TRUE(Going());
    EXPECT_EQ(TryItForm->Editor->MarkedLine(), 1);
    EXPECT_EQ(Pixels(Canvas(), clRed), 0);
    Advance(500);
    EXPECT_EQ(Pixels(Canvas(), clRed), 0);
}

TEST_F(TryItRun, F8PausesARunThatGoesByItself) {
    Open();
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::DrawingEvery10Ms));
    RunToEnd("for (int i = 0; i < 100; i++) Image1->Canvas()->SetPixel(i, 1, clRed);", 30);
    ASSERT_TRUE(Going()) << Message().toStdString();
    PressKeys(*TryItForm, "F8");
    const int drawn = Pixels(Canvas(), clRed);
    Advance(200);
    EXPECT_EQ(Pixels(Canvas(), clRed), drawn);
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::AtOnce));
    ApplyRunPace(*TryItForm);
    Advance(100);
    EXPECT_FALSE(Going());
    EXPECT_EQ(Pixels(Canvas(), clRed), 100);
}

TEST_F(TryItRun, OneDrawingCommandEvery10MsOrTheWholePictureAtOnce) {
    const char* const fivePixels =
        "TCanvas* canvas = Image1->Canvas();\ncanvas->Pen.Color = clRed;\n"
        "for (int i = 0; i < 5; i++) {\n  int x = 10 + i;\n  canvas->SetPixel(x, 20, clRed);\n}";
    Open();
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::DrawingEvery10Ms));
    TryItForm->Editor->SetText(fivePixels);
    TryItForm->RunButton->Click();
    for (int drawn = 1; drawn <= 5; ++drawn) {
        EXPECT_EQ(Pixels(Canvas(), clRed), drawn);
        EXPECT_EQ(TryItForm->Editor->MarkedLine(), drawn < 5 ? 4 : 0) << drawn;
        Advance(10);
    }
    EXPECT_FALSE(Going());
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::AtOnce));
    TryItForm->RunButton->Click();
    EXPECT_FALSE(Going()) << "a small program runs within the press";
    EXPECT_EQ(Pixels(Canvas(), clRed), 5);
}

} // namespace
