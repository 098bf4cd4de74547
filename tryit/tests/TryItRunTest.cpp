// The try-it window on the whole program in virtual time: opening it, runs, errors, stop,
// steps and speeds, and the pictures that runs start from.
#include "Announcements.h"
#include "ExpectedPicture.h"
#include "Keyboard.h"
#include "RowNames.h"
#include "TryItFixture.h"
#include "lessons/LessonState.h"
#include "tryit/TryItFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {

using TryItRun = TryItFixture;

// One statement to a line, four in all: the stepping test relies on these line numbers. Other
// tests count red pixels over the whole canvas and expect 3, so the starting picture must have no
// red of its own.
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
    // The window is closed at the end of each round, so the next way has to show it again and give
    // the editor the focus anew. Closing only hides it: TryItForm is still used afterwards.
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

// Before any lesson there is no course picture to copy, so the window starts from the surface that
// lesson 1 will leave. The test keeps that surface, plays lesson 1 and compares the two; after the
// axes are drawn, reopening must bring the newer course picture.
TEST_F(TryItRun, StartsFromACopyOfTheCoursePictureOrTheSurfaceLessonOneLeaves) {
    Open();
    TBitmap beforeLesson1(kSurfaceWidth, kSurfaceHeight);
    // A copy is needed because Canvas() refers to the window's live picture, which later runs and
    // buttons change.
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
    // The run has just painted this point red in the try-it window. White here shows that the two
    // windows do not share one bitmap.
    EXPECT_EQ(Form1->Image1->Picture()->Canvas()->Pixel(10, 10), clWhite) << "the course's own";
    EXPECT_EQ(TryItForm->Surface->AccessibleDescription(), copy + " Přes to kreslil váš program.");
    // The two buttons choose the starting picture: this one the empty surface of lesson 1,
    // CourseButton the course's present picture. Each also wipes what the last run drew.
    TryItForm->CleanButton->Click();
    EXPECT_EQ(PictureDifferences(Canvas(), beforeLesson1), "");
    RunToEnd(kThreePixels);
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    TryItForm->CourseButton->Click();
    EXPECT_EQ(PictureDifferences(Canvas(), *Form1->Image1->Picture()), "");
}

TEST_F(TryItRun, EveryRunStartsFromTheStartingPicture) {
    Open();
    TBitmap start(kSurfaceWidth, kSurfaceHeight);
    start.Assign(Canvas());
    RunToEnd(kThreePixels);
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    RunToEnd(kThreePixels);
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    // This program is the real proof of the reset. It draws nothing, so the three red pixels of
    // the run before must be gone and the canvas must equal the saved start.
    RunToEnd("int nothing = 0;");
    EXPECT_EQ(PictureDifferences(Canvas(), start), "");
    EXPECT_EQ(Message(), "Hotovo: program doběhl do konce.");
    EXPECT_EQ(TryItForm->Surface->AccessibleDescription(), TryItForm->StartingDescription)
        << "a program that drew nothing is not said to have drawn";
}

// Five lessons bring the course's sine onto its picture. The starter program is then run twice: on
// the clean surface, where its own pixels can be told apart, and on the course picture, where it
// must land exactly on what is there.
TEST_F(TryItRun, TheExerciseDrawsTheCourseSineOnTheCoursePicture) {
    for (int lesson = 1; lesson <= 5; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
    Open();
    EXPECT_EQ(TryItForm->Editor->Text(), StarterProgram());
    TryItForm->CleanButton->Click();
    RunToEnd(StarterProgram());
    // The count keeps the loop below from passing on a canvas with no red at all.
    EXPECT_EQ(Pixels(Canvas(), clRed), 359);
    // Compared one way only: every red pixel of the program must be red in the course, while the
    // course picture may hold more. ASSERT ends the test at the first stray pixel and does not
    // report hundreds.
    for (int y = 0; y < kSurfaceHeight; ++y) {
        for (int x = 0; x < kSurfaceWidth; ++x) {
            if (Canvas().Canvas()->Pixel(x, y) == clRed) {
                ASSERT_EQ(Form1->Image1->Picture()->Canvas()->Pixel(x, y), clRed) << x << ", " << y;
            }
        }
    }
    TryItForm->CourseButton->Click();
    RunToEnd(StarterProgram());
    // Drawing over the course picture must change no pixel of any colour, which the comparison of
    // red alone could not show.
    EXPECT_EQ(PictureDifferences(Canvas(), *Form1->Image1->Picture()), "");
}

TEST_F(TryItRun, AnErrorDrawsNothingMarksItsLineAndPutsTheCaretAtItsColumn) {
    // A missing semicolon, an unknown name, a call with one argument too many and a loop without
    // its closing brace. They put the error on different lines and columns, so a fixed caret
    // position could not pass.
    const char* const mistakes[] = {
        "int a = 1\nint b = 2;",
        "TCanvas* canvas = Image1->Canvas();\nAngel = 1;",
        "int a = 1;\n\n  a = sin(1, 2);",
        "for (int i = 0; i < 3; i++) {\n  i = i + 1;\n",
    };
    Open();
    // Leaves three red pixels on the canvas, so that a failed check which cleared or redrew the
    // picture would show.
    RunToEnd(kThreePixels);
    for (const char* mistake : mistakes) {
        SCOPED_TRACE(mistake);
        // The expected place and wording come from the checker itself, run with the window's
        // Setting. The test thus ties the window to the checker and need not change when a message
        // is reworded.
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
    // "Angel" is a slip for a name the setting knows, and the message has to offer the right one.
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

// Each tick of an endless run keeps the event loop at most some 20 ms of the slice clock, so
// both windows answer; the course's own ticks go on meanwhile. The slice clock here moves a
// millisecond each time the run looks at it.
TEST_F(TryItRun, AnEndlessLoopLeavesBothWindowsRunningUntilEscStopsIt) {
    Open();
    // Starts lesson 1 in the course window. With 50 ms gone now and 100 ms in the loop below, the
    // test covers the lesson's first tick at 100 ms, hence the one step more expected after the
    // loop.
    Click();
    Advance(50); // the course's lesson 1 ticks first 100 ms after the press
    const int stepBefore = LessonState.LessonStep;
    std::int64_t looks = 0;
    TryItForm->SliceClock = [&looks] { return Clock::Time(std::chrono::milliseconds(looks++)); };
    // No step cap: the loop must run until Esc however fast the machine gets through it.
    TryItForm->Limits.maxSteps = std::numeric_limits<std::int64_t>::max();
    TryItForm->Editor->SetText("int i = 0;\nfor (;;) {\n  i++;\n}");
    PressKeys(*TryItForm, "Ctrl+Return");
    for (int ms = 0; ms < 100; ms += 10) {
        const std::int64_t before = TryItForm->Running->StepsTaken();
        // Every tick starts its count from 0. The looks then read 0, 1, 2 and so on up to 20 ms,
        // where the slice ends: 21 looks with 20 stretches of 500 steps between them, or 10,000
        // steps a tick.
        looks = 0;
        Advance(10);
        ASSERT_TRUE(Going()) << Message().toStdString();
        EXPECT_EQ(looks, 21) << "the start, then a look every 500 steps until 20 ms are up";
        EXPECT_EQ(TryItForm->Running->StepsTaken() - before, 20 * 500);
    }
    EXPECT_EQ(LessonState.LessonStep, stepBefore + 1) << "the course went on meanwhile";
    // Taken before Esc, because the message must name the line where the run stood. A slice can
    // end at the loop's heading or at its body, so both lines are accepted.
    const int line = TryItForm->Running->Line();
    EXPECT_TRUE(line == 2 || line == 3) << line;
    PressKeys(*TryItForm, "Esc");
    EXPECT_FALSE(Going());
    EXPECT_FALSE(TryItForm->RunTimer->Enabled());
    EXPECT_EQ(Message(), String("Program zastaven na řádku %1.").arg(line));
}

// A drawing can take milliseconds: the slice looks at its clock after each, so a tick of an
// endless loop that draws ends within the budget whatever it draws. The slice clock here
// moves 9 ms with each drawing, as a text of thousands of letters takes.
struct HeavyProgram {
    // Becomes part of the test's name through NameOfRow(), and GoogleTest allows only letters,
    // digits and underscores there.
    const char* name;
    // Put after a first line that declares `canvas`, so the loop can use that name without
    // declaring it.
    const char* loop;
};

// The first program doubles "x" twelve times, which gives a text of 2^12 = 4096 letters. The last
// one keeps x between 0 and 424 by the remainder, however long it runs.
const std::vector<HeavyProgram> kHeavyPrograms = {
    {"long_texts", "String s = \"x\";\nfor (int i = 0; i < 12; i++) s = s + s;\n"
                   "while (true) canvas->TextOut(0, 0, s);"},
    {"large_rectangles", "while (true) canvas->Rectangle(0, 0, 425, 457);"},
    {"lines_across", "while (true) {\n  canvas->MoveTo(0, 0);\n  canvas->LineTo(424, 456);\n}"},
    {"pixels", "int i = 0;\nwhile (true) canvas->SetPixel(i++ % 425, 5, clRed);"},
};

class TryItHeavy : public TryItFixture, public testing::WithParamInterface<HeavyProgram> {};

TEST_P(TryItHeavy, EachTickEndsWithinItsBudgetAndEscStopsTheRun) {
    Open();
    // Time here depends on drawings alone, so the speed of the machine plays no part. After one
    // drawing the clock reads 9 ms and after two 18, both under 20; the third brings 27 and ends
    // the tick. Before the first run there is no machine to ask, so the clock stands at 0.
    TryItForm->SliceClock = [] {
        const Machine* running = TryItForm->Running.get();
        return Clock::Time(std::chrono::milliseconds(running ? 9 * running->Drawings() : 0));
    };
    TryItForm->Limits.maxSteps = std::numeric_limits<std::int64_t>::max();
    TryItForm->Editor->SetText(String("TCanvas* canvas = Image1->Canvas();\n") + GetParam().loop);
    TryItForm->RunButton->Click();
    ASSERT_TRUE(Going()) << Message().toStdString();
    // The pointer stays good for the whole loop, because the ticks carry on the same run and do
    // not make a new one.
    const Machine* run = TryItForm->Running.get();
    EXPECT_EQ(run->Drawings(), 3) << "the first tick, within the press";
    for (int tick = 0; tick < 5; ++tick) {
        // The budget counts from the start of each tick, not of the run. The second tick begins at
        // 27 ms and so ends at 54, again after three drawings.
        const std::int64_t before = run->Drawings();
        Advance(10);
        ASSERT_TRUE(Going());
        EXPECT_EQ(run->Drawings() - before, 3) << "27 ms of drawing: the 20 ms are up";
    }
    PressKeys(*TryItForm, "Esc");
    EXPECT_FALSE(Going());
}

INSTANTIATE_TEST_SUITE_P(Programs, TryItHeavy, testing::ValuesIn(kHeavyPrograms), NameOfRow());

// Stop, Esc and closing the window each end the run at once: nothing more is drawn.
struct Ending {
    const char* name;
    std::function<void()> end;
};

// The actions look up TryItForm only when called. This table is built before any test has opened
// the window, so a pointer taken here would be of no use.
const std::vector<Ending> kEndings = {
    {"stop_button", [] { TryItForm->StopButton->Click(); }},
    {"esc", [] { PressKeys(*TryItForm, "Esc"); }},
    {"closing", [] { TryItForm->Close(); }},
};

class TryItEnding : public TryItFixture, public testing::WithParamInterface<Ending> {};

TEST_P(TryItEnding, EndsTheRunAndNothingMoreIsDrawn) {
    Open();
    // At this speed the run draws a little at a time from the timer, so it is surely under way
    // after 50 ms and would go on drawing if the timer were left on.
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::DrawingEvery10Ms));
    TryItForm->Editor->SetText("int i = 0;\nwhile (true) Image1->Canvas()->SetPixel(i++ % 400, 1, "
                               "clRed);");
    TryItForm->RunButton->Click();
    Advance(50);
    ASSERT_TRUE(Going());
    GetParam().end();
    EXPECT_FALSE(Going());
    EXPECT_FALSE(TryItForm->RunTimer->Enabled());
    // The stopped run is still held by the window after its end, even when that was by closing, so
    // its count and state can be read.
    const std::int64_t drawn = TryItForm->Running->Drawings();
    EXPECT_EQ(TryItForm->Running->State(), RunState::Stopped);
    // Time for some fifty more drawings at one every 10 ms, had anything been left running.
    Advance(500);
    EXPECT_EQ(TryItForm->Running->Drawings(), drawn);
    EXPECT_EQ(Message(), "Program zastaven na řádku 2.");
}

INSTANTIATE_TEST_SUITE_P(Ways, TryItEnding, testing::ValuesIn(kEndings), NameOfRow());

// A blind learner hears what is wrong: the message is what a screen reader reads of the
// line, and each new one is announced.
TEST_F(TryItRun, TheMessageIsReadByAScreenReaderAndAnnouncedWhenItChanges) {
    Open();
    // Set up before the first run, so that it hears the error as well as the message that follows
    // it.
    DescriptionAnnouncements told(*TryItForm->MessageLabel);
    RunToEnd("TCanvas* canvas = Image1->Canvas();\ndouble a = Uhel;");
    const String error = Message();
    ASSERT_TRUE(error.startsWith("Chyba na řádku 2")) << error.toStdString();
    EXPECT_EQ(AccessibleNameRead(*TryItForm->MessageLabel), error);
    RunToEnd(kThreePixels);
    EXPECT_EQ(AccessibleNameRead(*TryItForm->MessageLabel), "Hotovo: program doběhl do konce.");
    ASSERT_TRUE(told.Listening());
    ASSERT_FALSE(told.Told().empty()) << "no message announced";
    // The error may stand anywhere in the list, since other messages can be announced around it.
    // Only the last announcement has a fixed place: the end of the second run.
    EXPECT_NE(std::ranges::find(told.Told(), error), told.Told().end());
    EXPECT_EQ(told.Told().back(), "Hotovo: program doběhl do konce.");
}

TEST_F(TryItRun, F8StepsOneStatementAtATimeAndMarksTheLineThatRunsNext) {
    Open();
    TryItForm->Editor->SetText(kThreePixels);
    PressKeys(*TryItForm, "F8");
    EXPECT_EQ(TryItForm->SpeedBox->ItemIndex(), static_cast<int>(RunPace::AtOnce))
        << "a step is a step: the speed stays";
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
    PressKeys(*TryItForm, "F5"); // at the speed chosen: the whole picture at once
    EXPECT_FALSE(Going());
    EXPECT_EQ(Pixels(Canvas(), clRed), 3);
    // The speed is chosen before F5, so the new run starts already waiting. It has also gone back
    // to the starting picture, hence no red pixels although the last run drew three.
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::Stepwise));
    PressKeys(*TryItForm, "F5"); // chosen stepwise: the run waits at its first line
    EXPECT_TRUE(Going());
    EXPECT_EQ(TryItForm->Editor->MarkedLine(), 1);
    EXPECT_EQ(Pixels(Canvas(), clRed), 0);
    Advance(500);
    EXPECT_EQ(Pixels(Canvas(), clRed), 0);
}

TEST_F(TryItRun, F8PausesARunThatGoesByItself) {
    Open();
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::DrawingEvery10Ms));
    // The limit of 30 ms makes RunToEnd() return in the middle, with only a few of the 100 pixels
    // drawn. Going() is asserted next, as a finished run would leave F8 nothing to pause.
    RunToEnd("for (int i = 0; i < 100; i++) Image1->Canvas()->SetPixel(i, 1, clRed);", 30);
    ASSERT_TRUE(Going()) << Message().toStdString();
    PressKeys(*TryItForm, "F8");
    const int drawn = Pixels(Canvas(), clRed);
    Advance(200);
    EXPECT_EQ(Pixels(Canvas(), clRed), drawn);
    TryItForm->SpeedBox->SetItemIndex(static_cast<int>(RunPace::AtOnce));
    // Hands the newly chosen speed to the run that F8 has paused, which then goes on by itself.
    // The total of 100 shows that it went on from where it stood and skipped no pixel.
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
