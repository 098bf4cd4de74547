// A folder of exercise files: the good ones made ready with their target, each bad one
// listed with its reason, none stopping the rest.
#include "exercises/ExerciseSet.h"

#include "Printers.h"
#include "TemporaryWorkingDirectory.h"
#include "Utf8Path.h"
#include "exercises/ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kWidth = 425;
constexpr int kHeight = 457;

// The two names are variables that the test programs can use; the point they give, (40, 228), is
// inside the surface and off its frame.
ProgramSetting Setting() {
    return {{{"OriginX", 40}, {"OriginY", 228}}, kWidth, kHeight};
}

// The solution begins right after its header, and its lines are counted from 1 within the
// solution, not within the file.
std::string File(const std::string& start, const std::string& solution) {
    return "Název: Úloha\nStart: " + start + "\nZadání: Nakreslete bod.\nŘešení:\n" + solution;
}

// One folder holds a file for each way to fail, set between two good ones, so that a failure which
// stopped the loop would lose the last exercise.
TEST(ExerciseSet, ListsEveryFileThatGivesNoExerciseAndReadsTheRest) {
    TemporaryWorkingDirectory dir;
    const std::string point = "Image1->Canvas()->SetPixel(OriginX, OriginY, clRed);\n";
    dir.Write("01-dobra.txt", File("čistá plocha", point));
    // The misspelt name begins at column 19, after the 18 characters of "Image1->Canvas()->"; the
    // reason expected below states that column.
    dir.Write("02-chyba.txt", File("čistá plocha", "Image1->Canvas()->SetPixl(1, 1, clRed);\n"));
    dir.Write("03-nekonci.txt", File("čistá plocha", "while (true) {\n  OriginX++;\n}\n"));
    dir.Write("04-nic.txt", File("čistá plocha", "OriginX = 3;\n"));
    // This one does draw, but white on white, so it must be refused just like the program that
    // draws nothing.
    dir.Write("05-bily-bod.txt",
              File("čistá plocha", "Image1->Canvas()->SetPixel(5, 5, clWhite);\n"));
    dir.Write("06-deleni.txt", File("čistá plocha", "int zero = 0;\nOriginX = 1 / zero;\n"));
    dir.Write("07-kurz.txt", File("po lekci 5", point));
    dir.Write("08-velka.txt", std::string(kLargestExerciseFile + 1, '\n'));
    dir.Write("09-dalsi.txt", File("po lekci 2", point));
    // Neither this file nor the directory below may appear in either list: one has the wrong
    // extension, the other has the right one but is no file.
    dir.Write("poznamky.md", "Název: nic\n");
    std::filesystem::create_directory(dir.Path() / "slozka.txt");

    // Left without a frame, so its corner is white where the clean surface has black; that tells
    // the two start pictures apart.
    TBitmap afterLesson2(kWidth, kHeight);
    int asked = 0;
    const ExerciseSet set = LoadExerciseFolder(
        Utf8FromPath(dir.Path()), Setting(),
        [&](int lesson) {
            ++asked;
            return lesson == 2 ? &afterLesson2 : nullptr;
        },
        RunLimits{.maxSteps = 10'000});

    // Fatal, because the lines below index both entries.
    ASSERT_EQ(set.exercises.size(), 2U);
    EXPECT_EQ(set.exercises[0].fileName, "01-dobra.txt");
    EXPECT_EQ(set.exercises[1].fileName, "09-dalsi.txt");
    EXPECT_EQ(set.exercises[0].target->Canvas()->Pixel(40, 228), clRed);
    // Still white although the solution painted this point red, so the start picture and the
    // target are separate pictures.
    EXPECT_EQ(set.exercises[0].startPicture->Canvas()->Pixel(40, 228), clWhite);
    EXPECT_EQ(set.exercises[0].startPicture->Canvas()->Pixel(0, 0), clBlack);
    EXPECT_EQ(set.exercises[1].startPicture->Canvas()->Pixel(0, 0), clWhite)
        << "the course's picture after lesson 2, not the clean surface";
    // Only the files for lessons 5 and 2 ask; those that start from the clean surface must not
    // call the function.
    EXPECT_EQ(asked, 2);

    // Only the beginnings are compared, as the interpreter's own message follows in some of them.
    // The order is that of the file names.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"02-chyba.txt", "řešení nejde spustit, chyba na řádku 1, sloupec 19: "},
        {"03-nekonci.txt", "řešení nejde spustit, chyba za běhu na řádku "},
        {"04-nic.txt", "řešení na výchozím obrázku nic nenakreslí"},
        {"05-bily-bod.txt", "řešení na výchozím obrázku nic nenakreslí"},
        {"06-deleni.txt", "řešení nejde spustit, chyba za běhu na řádku 2: "},
        {"07-kurz.txt", "obrázek kurzu po lekci 5 není k dispozici"},
        {"08-velka.txt", "soubor je příliš velký (úloha smí mít nejvýše 64 KiB)"}};
    ASSERT_EQ(set.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(set.problems[i].fileName, expected[i].first);
        EXPECT_TRUE(set.problems[i].reason.startsWith(expected[i].second))
            << set.problems[i].reason.toStdString();
    }
    // Shows that the loop was stopped by the cap of 10,000 steps and not by some other error at
    // run time.
    EXPECT_TRUE(set.problems[1].reason.endsWith("kroků a byl zastaven; neběží donekonečna?"))
        << "the endless loop ends at the step cap";
}

// A teacher's folder and files named with Czech letters and spaces, as under a pupil's
// account ("C:\Users\Žák 1\Úlohy"): the folder is read, and the names come back as they are.
TEST(ExerciseSet, ReadsAFolderAndFilesNamedWithCzechLetters) {
    TemporaryWorkingDirectory dir;
    // Each part goes through PathFromUtf8, since a path made from a plain narrow string is read in
    // the system's code page on Windows.
    const std::filesystem::path folder = dir.Path() / PathFromUtf8("Žák 1") / PathFromUtf8("Úlohy");
    std::filesystem::create_directories(folder);
    const std::string point = "Image1->Canvas()->SetPixel(OriginX, OriginY, clRed);\n";
    // The stream is a temporary, destroyed at the end of the statement, so the file is written and
    // closed before the folder is loaded.
    std::ofstream(folder / PathFromUtf8("01 čtverec.txt"), std::ios::binary)
        << File("čistá plocha", point);
    std::ofstream(folder / PathFromUtf8("02 žluťoučký kůň.txt"), std::ios::binary)
        << File("čistá plocha", point);
    std::ofstream(folder / PathFromUtf8("03 řešení chybí.txt"), std::ios::binary)
        << "Název: Bez řešení\nStart: čistá plocha\nZadání:\nNic.\n";
    // No course pictures are needed: the two good files start from the clean surface, and the
    // third is refused in parsing because it has no solution.
    const ExerciseSet set = LoadExerciseFolder(Utf8FromPath(folder), Setting(), nullptr);
    ASSERT_EQ(set.exercises.size(), 2U);
    EXPECT_EQ(set.exercises[0].fileName, "01 čtverec.txt");
    EXPECT_EQ(set.exercises[1].fileName, "02 žluťoučký kůň.txt");
    ASSERT_EQ(set.problems.size(), 1U);
    EXPECT_EQ(set.problems[0].fileName, "03 řešení chybí.txt");
}

TEST(ExerciseSet, AFolderThatIsNotThereGivesNothing) {
    // The listing reports its error through a code, so a missing folder must end in two empty
    // lists and not in an exception.
    const ExerciseSet set = LoadExerciseFolder("/nonexistent/ulohy", Setting(), nullptr);
    EXPECT_TRUE(set.exercises.empty());
    EXPECT_TRUE(set.problems.empty());
}

TEST(ProgramRun, RunsOnACopyAndLeavesTheStartAsItWas) {
    const auto start = CleanSurface(Setting());
    const ProgramOutcome outcome =
        RunOnPicture("Image1->Canvas()->SetPixel(3, 4, clBlue);", Setting(), *start);
    ASSERT_TRUE(outcome.Finished()) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.picture->Canvas()->Pixel(3, 4), clBlue);
    // The same pixel is blue in the outcome and still white here. PrepareExercise relies on this
    // when it compares the solved picture with its start.
    EXPECT_EQ(start->Canvas()->Pixel(3, 4), clWhite);
}

} // namespace
