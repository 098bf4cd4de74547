// A run in steps: one statement (a drawing command among them) at a time, with the line of
// the next, stopped on request, by the step cap or by texts that grow without end.
#include "CourseVariables.h"
#include "ProgramOnCanvas.h"

#include <gtest/gtest.h>

namespace {

TEST(InterpreterSteps, RunOneStatementAtATimeAndTellTheNextLine) {
    ProgramOnCanvas program("int a = 1;\n"
                            "a = a + 1;\n"
                            "for (int i = 0; i < 2; i++)\n"
                            "    a += i;\n"
                            "OriginX = a;\n",
                            CourseVariables());
    // The fixture creates the machine only for a program that passed the check, and Run()
    // dereferences it, so this must be an ASSERT that leaves the test before the first Run().
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    // Line() tells the statement about to run, so the first line is read before any step. The last
    // step returns Finished and adds nothing, which leaves one entry for each of the 6 steps.
    std::vector<int> lines{program.Run().Line()};
    while (program.Run().Step() == RunState::BetweenSteps)
        lines.push_back(program.Run().Line());
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 4, 5}));
    EXPECT_EQ(program.Run().State(), RunState::Finished);
    EXPECT_EQ(program.Run().StepsTaken(), 6);
    EXPECT_EQ(std::get<int>(*program.Run().Predeclared("OriginX")), 3);
}

TEST(InterpreterSteps, EachDrawingCommandIsAStepOfItsOwn) {
    ProgramOnCanvas program("TCanvas* canvas = Image1->Canvas();\n"
                            "canvas->MoveTo(10, 20);\n"
                            "canvas->LineTo(30, 20);\n"
                            "canvas->SetPixel(5, 5, clRed);\n");
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    const TCanvas& canvas = *program.Picture().Canvas();
    // Run(2) uses up the declaration and MoveTo, leaving LineTo as the next statement.
    ASSERT_EQ(program.Run().Run(2), RunState::BetweenSteps);
    EXPECT_EQ(program.Run().Line(), 3);
    EXPECT_EQ(canvas.Pixel(10, 20), clWhite); // the line is not drawn yet
    program.Run().Step();
    EXPECT_EQ(canvas.Pixel(10, 20), clBlack);
    // A line leaves out its end point: from x = 10 to 30 the last pixel drawn is x = 29.
    EXPECT_EQ(canvas.Pixel(29, 20), clBlack);
    EXPECT_EQ(canvas.Pixel(5, 5), clWhite);
    // The step that runs the last statement already returns Finished; no empty step follows it.
    EXPECT_EQ(program.Run().Step(), RunState::Finished);
    EXPECT_EQ(canvas.Pixel(5, 5), clRed);
}

TEST(InterpreterSteps, StopEndsTheRunBetweenTwoSteps) {
    ProgramOnCanvas program("TCanvas* canvas = Image1->Canvas();\n"
                            "while (true)\n"
                            "    canvas->SetPixel(1, 1, clRed);\n");
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    EXPECT_EQ(program.Run().Run(1000), RunState::BetweenSteps);
    EXPECT_EQ(program.Run().StepsTaken(), 1000);
    // Stopped is final: the state changes at once, without another step, and a later Run returns
    // it and leaves the step count as it was.
    program.Run().Stop();
    EXPECT_EQ(program.Run().State(), RunState::Stopped);
    EXPECT_EQ(program.Run().Run(1000), RunState::Stopped);
    EXPECT_EQ(program.Run().StepsTaken(), 1000);
}

// Every round of a loop is a step, an empty body too, so the cap stops any endless loop.
TEST(InterpreterSteps, TheStepCapStopsEveryEndlessLoop) {
    for (const char* loop : {"for (;;) {}", "while (1);", "do {} while (true);",
                             "for (int i = 0; i >= 0; i = i * 1) {{}}",
                             "while (true) { if (false) break; else continue; }"}) {
        SCOPED_TRACE(loop);
        ProgramOnCanvas program(std::string("OriginX = 1;\n") + loop, CourseVariables(),
                                RunLimits{.maxSteps = 1000});
        ASSERT_TRUE(program.Ok()) << program.FirstMessage();
        // RunToEnd asks for 1001 steps here. The cap lets 1000 run and refuses the next, which is
        // not counted in StepsTaken.
        EXPECT_EQ(program.RunToEnd(), RunState::Failed);
        EXPECT_EQ(program.Run().Error(),
                  "program udělal 1 000 kroků a byl zastaven; neběží donekonečna?");
        EXPECT_EQ(program.Run().Line(), 2);
        EXPECT_EQ(program.Run().StepsTaken(), 1000);
    }
}

// n flips between 0 and 1, and after an even number of rounds it is back at 0, so 7 shows that no
// round was lost or added.
TEST(InterpreterSteps, ALoopOfTenMillionRoundsFinishesUnderTheDefaultCaps) {
    ProgramOnCanvas program("int n = 0;\nfor (int i = 0; i < 10000000; i++)\n    n = 1 - n;\n"
                            "OriginX = n + 7;",
                            CourseVariables());
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    EXPECT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
    EXPECT_EQ(std::get<int>(*program.Run().Predeclared("OriginX")), 7);
}

// Drawing costs far more than a step, so a program that draws without end is stopped by
// the pixels its commands cover: the part of a rectangle inside the canvas, as much of a
// line as the canvas holds, 100 for each letter of a text, 1 for a pixel,
// and 1 more for each command.
struct EndlessDrawing {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    const char* loop;
    // Counts the command that takes the sum over the bound too: 24 rectangles of 40 001 make 960
    // 024, and the 25th makes 1 000 025.
    std::int64_t drawingsBeforeTheStop; // the bound is 1 000 000 pixels
};

// MoveTo is neither charged nor counted: 2493 lines of 401 make 999 693, and the 2494th passes the
// bound. A far line is charged 425 + 457 + 1 = 883, so that row depends on the size of the
// fixture's canvas. The rectangle wholly outside costs 1 but still counts, hence 20 for ten pairs.
// The last row expects 1 in all for a SetPixel, and shows that a sum equal to the bound is still
// allowed.
const EndlessDrawing kEndlessDrawings[] = {
    {"rectangles_of_200_by_200", "canvas->Rectangle(0, 0, 200, 200);", 25},   // 40 001 each
    {"rectangles_half_outside", "canvas->Rectangle(-100, 0, 100, 200);", 50}, // 20 001
    {"rectangles_far_outside",
     "canvas->Rectangle(-900, 0, -700, 20); canvas->Rectangle(0, 0, "
     "400, 250);",
     20},                                                                      // 1 + 100 001
    {"lines_across", "canvas->MoveTo(0, 10); canvas->LineTo(400, 10);", 2494}, // 401
    {"lines_far_beyond", "canvas->MoveTo(0, 10); canvas->LineTo(2000000000, 10);", 1133}, // 883
    {"texts_of_10_letters", "canvas->TextOut(0, 0, \"0123456789\");", 1000},              // 1 001
    {"pixels", "canvas->SetPixel(1, 1, clRed);", 1'000'001},
};

class EndlessDrawingStops : public testing::TestWithParam<EndlessDrawing> {};

TEST_P(EndlessDrawingStops, AfterTheBoundOfDrawnPixelsWithItsOwnMessage) {
    ProgramOnCanvas program(std::string("TCanvas* canvas = Image1->Canvas();\nwhile (true) {\n") +
                                GetParam().loop + "\n}",
                            {}, RunLimits{.maxDrawnPixels = 1'000'000});
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    EXPECT_EQ(program.RunToEnd(), RunState::Failed);
    EXPECT_EQ(program.Run().Error(),
              "program nakreslil přes 1 000 000 bodů a byl zastaven; nekreslí donekonečna?");
    EXPECT_EQ(program.Run().Line(), 3);
    EXPECT_EQ(program.Run().Drawings(), GetParam().drawingsBeforeTheStop);
}

INSTANTIATE_TEST_SUITE_P(Loops, EndlessDrawingStops, testing::ValuesIn(kEndlessDrawings),
                         [](const auto& row) { return std::string(row.param.name); });

// The text doubles from 2 letters: 65 536 after 15 rounds, 131 072 after 16. The stop therefore
// comes within a few steps, and 30 leaves room for the declaration and the loop's own start.
TEST(InterpreterSteps, TextsThatGrowWithoutEndStopTheRun) {
    ProgramOnCanvas program("String s = \"ab\";\nwhile (true)\n    s = s + s;");
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    EXPECT_EQ(program.RunToEnd(), RunState::Failed);
    EXPECT_EQ(program.Run().Error(),
              "texty programu přerostly 65 536 znaků; nerostou donekonečna?");
    EXPECT_EQ(program.Run().Line(), 3);
    EXPECT_LT(program.Run().StepsTaken(), 30);
}

// The program's variables are its own: each run starts from the start values, and a
// declaration hides a lesson variable within its block only.
TEST(InterpreterScopes, RunsStartAfreshAndDeclarationsHideWithinTheirBlock) {
    // The program draws nothing, so the bitmap below need not have the size given here.
    const ProgramSetting setting{CourseVariables(), 425, 457};
    const CheckedProgram checked = CheckProgram("OriginY = OriginX + 1;\n"
                                                "int OriginX = 5;\n"
                                                "{ double OriginX = 1.5; Angle = OriginX; }\n"
                                                "XTickStep = OriginX;\n",
                                                setting);
    ASSERT_TRUE(checked.Ok()) << checked.diagnostics.front().message;
    TBitmap bitmap(10, 10);
    for (int run = 0; run < 2; ++run) {
        // Both machines run the same checked program, so a run must leave nothing behind in it.
        Machine machine(*checked.program, *bitmap.Canvas());
        // The start value, read before any step. In the second round it would be 41 if the first
        // run's assignment had survived.
        EXPECT_EQ(std::get<int>(*machine.Predeclared("OriginY")), 228);
        ASSERT_EQ(machine.Run(100), RunState::Finished);
        // 40 + 1: the first statement stands before the declaration of OriginX and still reads the
        // lesson variable.
        EXPECT_EQ(std::get<int>(*machine.Predeclared("OriginY")), 41);
        // The declared OriginX is another variable, so the lesson's one keeps its 40.
        EXPECT_EQ(std::get<int>(*machine.Predeclared("OriginX")), 40);
        EXPECT_EQ(std::get<double>(*machine.Predeclared("Angle")), 1.5);
        // The inner double is gone after its block, so the name means the int 5 again. std::get
        // also checks the type, since it throws when the value held is not an int.
        EXPECT_EQ(std::get<int>(*machine.Predeclared("XTickStep")), 5);
    }
}

TEST(InterpreterCanvas, ColoursPixelsAndPointsOutsideTheSurface) {
    ProgramOnCanvas program("TCanvas* canvas = Image1->Canvas();\n"
                            "canvas->SetPixel(3, 4, clRed);\n"
                            "if (canvas->Pixel(3, 4) == clRed && canvas->Pixel(3, 5) == clWhite)\n"
                            "    canvas->SetPixel(5, 5, RGB(1, 2, 3));\n"
                            "canvas->Pen.Color = clBlue;\n"
                            "canvas->Pen.Color = canvas->Pen.Color;\n"
                            "canvas->MoveTo(0, 10);\n"
                            "canvas->LineTo(5, 10);\n"
                            "canvas->Brush.Color = clYellow;\n"
                            "canvas->Rectangle(20, 20, 24, 24);\n"
                            "canvas->SetPixel(-5, 1000, clRed);\n"
                            "canvas->LineTo(5000, -300);\n"
                            "return;\n"
                            "canvas->SetPixel(6, 6, clRed);\n");
    ASSERT_TRUE(program.Ok()) << program.FirstMessage();
    // Finished also shows that the pixel and the line outside the canvas are no errors, and that a
    // return at the top level ends the run normally.
    ASSERT_EQ(program.RunToEnd(), RunState::Finished) << program.Run().Error();
    const TCanvas& canvas = *program.Picture().Canvas();
    EXPECT_EQ(canvas.Pixel(3, 4), clRed);
    // Set only if both reads in the condition gave the expected colours, so this checks reading
    // pixels as well.
    EXPECT_EQ(canvas.Pixel(5, 5), RGB(1, 2, 3));
    // The pen was assigned its own colour before this line was drawn, so blue here shows that the
    // colour can be read and written back unchanged.
    EXPECT_EQ(canvas.Pixel(4, 10), clBlue);
    // The edge of the rectangle takes the pen's colour, and the inside, checked next, the brush's.
    EXPECT_EQ(canvas.Pixel(20, 20), clBlue);
    EXPECT_EQ(canvas.Pixel(22, 22), RGB(255, 255, 0));
    EXPECT_EQ(canvas.Pixel(6, 6), clWhite);
}

} // namespace
