// Exercise files as a teacher writes them: a good one read whole, and a table of malformed
// ones, each refused with its Czech reason.
#include "exercises/ExerciseFile.h"

#include "Printers.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Holds on purpose what an editor on Windows may leave: CRLF line ends, stray spaces around the
// title, and blank lines before, inside and after the sections.
const std::string kGood = "Název:  Sinusovka čarou \r\n"
                          "Start: po lekci 4\r\n"
                          "\r\n"
                          "Zadání:\r\n"
                          "Spojte body sinusovky čarou.\r\n"
                          "\r\n"
                          "Pomůže MoveTo a LineTo.\r\n"
                          "Kód:\r\n"
                          "TCanvas* canvas = Image1->Canvas();\r\n"
                          "\r\n"
                          "Řešení:\r\n"
                          "TCanvas* canvas = Image1->Canvas();\r\n"
                          "for (int i = 0; i < 3; i++) {\r\n"
                          "    canvas->SetPixel(i, 1, clRed);\r\n"
                          "\r\n"
                          "}\r\n"
                          "\r\n";

TEST(ExerciseFile, GivesEverySectionWithoutTheBlankLinesAroundIt) {
    // The prefix is the UTF-8 byte order mark. It has to be skipped, or the first header would not
    // stand at its line's start.
    const auto parsed = ParseExercise("\xEF\xBB\xBF" + kGood);
    // Fatal, as std::get would throw below. The streamed part is evaluated only on failure, when
    // the variant does hold the reason.
    ASSERT_TRUE(std::holds_alternative<Exercise>(parsed)) << std::get<String>(parsed).toStdString();
    const Exercise& exercise = std::get<Exercise>(parsed);
    EXPECT_EQ(exercise.title, "Sinusovka čarou");
    // The blank line between the paragraphs stays while those at the edges go. The task ends
    // without a line break, unlike the two code sections, which keep one.
    EXPECT_EQ(exercise.task, "Spojte body sinusovky čarou.\n\nPomůže MoveTo a LineTo.");
    EXPECT_EQ(exercise.startLesson, 4);
    EXPECT_EQ(exercise.startCode, "TCanvas* canvas = Image1->Canvas();\n");
    // Indentation and the blank line before the brace must survive, since the code is kept as
    // written apart from its line ends; only the blank line after the brace is dropped.
    EXPECT_EQ(exercise.solution, "TCanvas* canvas = Image1->Canvas();\n"
                                 "for (int i = 0; i < 3; i++) {\n"
                                 "    canvas->SetPixel(i, 1, clRed);\n"
                                 "\n"
                                 "}\n");
}

TEST(ExerciseFile, StartsFromTheCleanSurfaceAndTheDefaultCodeWhenSoWritten) {
    // The task stands on its header's own line here, which is accepted just like text on the lines
    // below. There is no "Kód:" section, so the default code must be filled in.
    const auto parsed = ParseExercise("Název: A\nStart: čistá plocha\nZadání: Úkol.\n"
                                      "Řešení:\nTCanvas* canvas = Image1->Canvas();\n");
    ASSERT_TRUE(std::holds_alternative<Exercise>(parsed)) << std::get<String>(parsed).toStdString();
    EXPECT_EQ(std::get<Exercise>(parsed).startLesson, 0);
    EXPECT_EQ(std::get<Exercise>(parsed).task, "Úkol.");
    EXPECT_EQ(std::get<Exercise>(parsed).startCode, kDefaultStartCode);
}

// Each row spoils one thing in an otherwise complete file where it can, so the reason given points
// to that one fault.
TEST(ExerciseFile, RefusesMalformedFilesWithTheirReason) {
    const std::string sections = "Zadání: Úkol.\nŘešení:\ncanvas;\n";
    // Some rows depend on exact bytes. \xE8 opens a three-byte UTF-8 sequence, but \xE1 cannot
    // continue it. The NUL row needs its explicit length, as the text would otherwise stop at the
    // NUL: 9 bytes up to "A", with á taking two, then the NUL and \xFF make 11. In the last row
    // the spaces alone fill the limit, so the sections before them push the file over it.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "chybí oddíl „Název:“"},
        {"text before the first section", "Úloha\nNázev: A\nStart: čistá plocha\n" + sections,
         "řádek 1 nepatří k žádnému oddílu: soubor má začínat řádkem „Název:“"},
        {"header not at the line's start", " Název: A\nStart: čistá plocha\n" + sections,
         "řádek 1 nepatří k žádnému oddílu: soubor má začínat řádkem „Název:“"},
        {"no title", "Start: čistá plocha\n" + sections, "chybí oddíl „Název:“"},
        {"no start", "Název: A\n" + sections, "chybí oddíl „Start:“"},
        {"no task", "Název: A\nStart: čistá plocha\nŘešení:\ncanvas;\n", "chybí oddíl „Zadání:“"},
        {"no solution", "Název: A\nStart: čistá plocha\nZadání: Úkol.\nKód:\nx;\n",
         "chybí oddíl „Řešení:“"},
        {"empty title", "Název:  \nStart: čistá plocha\n" + sections, "oddíl „Název:“ je prázdný"},
        {"empty solution", "Název: A\nStart: čistá plocha\nZadání: Úkol.\nŘešení:\n\n\n",
         "oddíl „Řešení:“ je prázdný"},
        {"a section twice", "Název: A\nStart: čistá plocha\n" + sections + "Název: B\n",
         "oddíl „Název:“ je v souboru podruhé (řádek 6)"},
        {"unknown start", "Název: A\nStart: po lekci 7\n" + sections,
         "neznámý výchozí obrázek „po lekci 7“: napište „čistá plocha“ nebo „po lekci 1“ až "
         "„po lekci 6“"},
        {"start without diacritics", "Název: A\nStart: cista plocha\n" + sections,
         "neznámý výchozí obrázek „cista plocha“: napište „čistá plocha“ nebo „po lekci 1“ až "
         "„po lekci 6“"},
        {"not UTF-8", "Název: \xE8\xE1ra\nStart: čistá plocha\n" + sections,
         "soubor není uložen v kódování UTF-8"},
        {"a NUL in broken UTF-8", std::string("Název: A\0\xFF\n", 11) + sections,
         "soubor není uložen v kódování UTF-8"},
        {"too large",
         "Název: A\nStart: čistá plocha\n" + sections + std::string(kLargestExerciseFile, ' '),
         "soubor je příliš velký (úloha smí mít nejvýše 64 KiB)"},
    };
    for (const auto& row : cases) {
        // Names the row in a failure, as all rows share the same assertions.
        SCOPED_TRACE(row.name);
        const auto parsed = ParseExercise(row.bytes);
        ASSERT_TRUE(std::holds_alternative<String>(parsed));
        // The whole text is compared, so any change to a reason's wording, quotes or line number
        // has to be made here as well.
        EXPECT_EQ(std::get<String>(parsed), String(row.reason));
    }
}

} // namespace
