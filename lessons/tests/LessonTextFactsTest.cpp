#include "CourseFixture.h"
#include "ExpectedPicture.h"
#include "NumberFormat.h"
#include "ShippedTexts.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a lesson text states, and what the course must then really do. The phrase must
// stand in the shipped text (spaces of any kind count as one); the check looks at the
// course, run with the shipped texts in virtual time, after the lesson that shows the text.
struct Fact {
    const char* file;
    const char* phrase;
    int afterLesson;
    std::function<std::string()> check; // "" when the course agrees, else what it does
};

const TCanvas& Surface() {
    return *Form1->Image1->Canvas();
}

// "" when pixel (x, y) has the colour, else what it has.
std::string Is(int x, int y, TColor color) {
    const TColor found = Surface().Pixel(x, y);
    if (found == color)
        return {};
    std::ostringstream what;
    what << "(" << x << ", " << y << ") is " << found << ", not " << color;
    return what.str();
}

std::string All(std::initializer_list<std::string> results) {
    for (const std::string& result : results)
        if (!result.empty())
            return result;
    return {};
}

// The columns of row y, from `from` to `to`, that have the colour.
std::vector<int> ColumnsIn(int y, int from, int to, TColor color) {
    std::vector<int> columns;
    for (int x = from; x <= to; ++x)
        if (Surface().Pixel(x, y) == color)
            columns.push_back(x);
    return columns;
}

std::vector<int> Every(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step)
        values.push_back(v);
    return values;
}

std::string Equal(const std::vector<int>& found, const std::vector<int>& expected,
                  const char* what) {
    if (found == expected)
        return {};
    std::ostringstream list;
    list << what << ":";
    for (int v : found)
        list << " " << v;
    return list.str();
}

// "" when the label `text` stands with its top-left corner at (x, y): the course's pixels
// in its box are those of the text set there on a white ground.
std::string LabelAt(int x, int y, const char* text) {
    ExpectedPicture alone;
    alone.Text(x, y, text, clWhite);
    int ink = 0;
    for (int row = y; row < y + 14; ++row)
        for (int column = x; column < x + 6 * static_cast<int>(std::string(text).size());
             ++column) {
            const TColor wanted = alone.Bitmap().Canvas()->Pixel(column, row);
            if (wanted == clWhite)
                continue;
            ++ink;
            if (Surface().Pixel(column, row) != wanted)
                return std::string("label ") + text + " is not at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
        }
    return ink > 0 ? std::string() : std::string("label ") + text + " has no ink";
}

// The rows of the curve's points in columns from..to, in the colour.
std::vector<int> CurveRows(int from, int to, TColor color) {
    std::vector<int> rows;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < kSurfaceHeight; ++y)
            if (Surface().Pixel(x, y) == color) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// The rows of the y axis's marks: black left of the axis, inside the frame.
std::vector<int> YMarkRows() {
    std::vector<int> rows;
    for (int y = 1; y < kSurfaceHeight - 1; ++y)
        if (Surface().Pixel(39, y) == clBlack)
            rows.push_back(y);
    return rows;
}

// The rows from..to that hold a pixel other than white in columns left..right.
std::vector<int> InkRows(int left, int right, int from, int to) {
    std::vector<int> rows;
    for (int y = from; y <= to; ++y)
        if (static_cast<int>(ColumnsIn(y, left, right, clWhite).size()) < right - left + 1)
            rows.push_back(y);
    return rows;
}

int lessonMs[7] = {}; // per lesson, from the click to the button coming back

const std::vector<Fact> kFacts = {
    {"t1_1.txt", "Kreslicí plocha má 425 × 457 pixelů", 1,
     [] {
         return All({Is(424, 456, clBlack),
                     Surface().Pixel(425, 0) == clInvalid && Surface().Pixel(0, 457) == clInvalid
                         ? ""
                         : "the surface is larger"});
     }},
    {"t1_3.txt", "Výšku zná až FormCreate (457 / 2 je celočíselně 228)", 2,
     [] {
         return All(
             {Form1->Image1->Height() == 457 ? "" : "another height",
              LessonState.OriginY == 228 ? "" : "OriginY " + std::to_string(LessonState.OriginY)});
     }},
    {"t1_3.txt", "LineTo vynechá koncový bod: osa x zabírá sloupce 38 až 402", 2,
     [] {
         return All({Equal(ColumnsIn(228, 1, 423, clBlack), Every(38, 402, 1), "black in row 228"),
                     Is(402, 228, clBlack), Is(403, 228, clWhite)});
     }},
    {"t1_3.txt", "osa y řádky 10 až 446", 2,
     [] {
         return All({Is(40, 9, clWhite), Is(40, 10, clBlack), Is(40, 232, clBlack),
                     Is(40, 446, clBlack), Is(40, 447, clWhite)});
     }},
    {"t1_3.txt", "Tlačítko vynuluje LessonStep", 2,
     [] {
         // Counted from 0, the step at the lesson's end is the number of its ticks.
         const int ticks = (lessonMs[2] - 100) / 5000 + 1;
         return LessonState.LessonStep == ticks ? ""
                                                : "step " + std::to_string(LessonState.LessonStep) +
                                                      " after " + std::to_string(ticks) + " ticks";
     }},
    {"t1_3.txt", "při 1× Timer2 volá obsluhu Timer2Timer za 100 ms a dál po 5000 ms", 2,
     [] {
         // The button comes back on a tick: the ticks came 100 ms after the click and then
         // 5000 ms apart, if the lesson lasted 100 ms plus whole intervals.
         const int ms = lessonMs[2];
         return All({Form1->Timer2->Interval() == 5000u ? "" : "another interval",
                     ms > 5000 && (ms - 100) % 5000 == 0 ? "" : std::to_string(ms) + " ms"});
     }},
    {"t1_3.txt", "Osy se kříží v (40, 228)", 2, [] { return Is(40, 228, clBlack); }},
    {"t3_4.txt", "Jeden pixel osy x je jeden stupeň: značky stojí po 30°", 3,
     [] {
         // A label shows the degrees of its column: "30" at the first mark, "360" at the last.
         return All(
             {Equal(ColumnsIn(226, 41, 423, clBlack), Every(70, 400, 30), "marks in row 226"),
              LabelAt(70, 233, "30"), LabelAt(400, 233, "360")});
     }},
    {"t3_5.txt", "Značek je 12 (v 0 je osa y), sloupce 70 až 400", 3,
     [] {
         // The loop starts at i = 1: at i = 0 the mark's rows are the y axis's own pixels.
         return All(
             {Equal(ColumnsIn(226, 41, 423, clBlack), Every(70, 400, 30), "marks in row 226"),
              Equal(InkRows(40, 40, 220, 232), Every(220, 232, 1), "the y axis")});
     }},
    {"t3_5.txt", "řádky 226 až 229", 3,
     [] {
         // Above the labels, each mark's column is black in the mark's rows alone.
         for (int x = 70; x <= 400; x += 30)
             if (std::string r = Equal(InkRows(x, x, 220, 232), Every(226, 229, 1), "a mark");
                 !r.empty())
                 return r;
         return std::string();
     }},
    {"t3_5.txt", "napíše 13 popisků", 3,
     [] {
         for (int i = 0; i <= 12; ++i)
             if (std::string r = LabelAt(40 + 30 * i, 233, std::to_string(30 * i).c_str());
                 !r.empty())
                 return r;
         return std::string();
     }},
    {"t3_5.txt", "podklad vyplní bílým štětcem (Brush)", 1,
     [] { return Surface().Brush.Color == clWhite ? "" : "the brush is not white"; }},
    {"t3_5.txt", "popisek „0“ proto přeruší osu y", 3,
     [] {
         // The axis, column 40, is broken from the label's top row on, as deep as the
         // label's box (its height is the font's), and black outside the box to its ends.
         std::vector<int> white;
         for (int y = 10; y <= 446; ++y)
             if (Surface().Pixel(40, y) == clWhite)
                 white.push_back(y);
         if (white.empty() || white.front() != 233 || white.back() > 233 + 30)
             return Equal(white, {233}, "white in column 40");
         return All({Equal(InkRows(40, 40, 10, 232), Every(10, 232, 1), "above the label"),
                     Equal(InkRows(40, 40, white.back() + 1, 446), Every(white.back() + 1, 446, 1),
                           "below the label"),
                     LabelAt(40, 233, "0")});
     }},
    {"t4_4.txt", "Jednotka má 200 pixelů: značky stojí po 20 pixelech, tedy po 0,1", 4,
     [] {
         return All({Equal(YMarkRows(), Every(28, 428, 20), "marks in column 39"),
                     LabelAt(15, 228 - 200 - 8, "1"), LabelAt(15, 228 - 180 - 8, "0,9")});
     }},
    {"t4_5.txt", "Výraz i - ny / 2 čísluje značky od osy x (−10 až 10)", 4,
     [] {
         return All({Equal(YMarkRows(), Every(28, 428, 20), "marks in column 39"),
                     LabelAt(15, 420, "-1"), LabelAt(15, 400, "-0,9"), LabelAt(15, 220, "0"),
                     LabelAt(15, 40, "0,9"), LabelAt(15, 20, "1")});
     }},
    {"t4_5.txt", "Sloupec OriginX - 25 = 15 nechá i záporné popisky vlevo od značek", 4,
     [] {
         // Column 38, where the marks begin, holds no label's ink or box: in the rows of each
         // label's box it is black on the mark's row alone.
         for (int mark = 28; mark <= 428; mark += 20)
             if (std::string r = Equal(InkRows(38, 38, mark - 8, mark + 4), {mark}, "column 38");
                 !r.empty())
                 return r;
         return LabelAt(15, 400, "-0,9");
     }},
    {"t4_5.txt", "y - 8 zvedne text zhruba ke značce", 4,
     [] {
         // Labels of a digit each, by the row of their mark: their box's top 8 rows above
         // it, and the mark's row among the rows of their ink, left of the marks.
         const std::pair<int, const char*> labels[] = {{28, "1"}, {228, "0"}, {428, "-1"}};
         for (const auto& [mark, text] : labels) {
             const std::vector<int> ink = InkRows(15, 36, mark - 8, mark + 8);
             if (std::string r = LabelAt(15, mark - 8, text); !r.empty())
                 return r;
             if (ink.empty() || ink.front() > mark || ink.back() < mark)
                 return Equal(ink, {mark}, text);
         }
         return std::string();
     }},
    {"t1_5.txt", "90° je v (130, 28), bod 270° v (310, 428)", 5,
     [] {
         return All({Is(130, 28, clRed), Is(310, 428, clRed)});
     }},
    {"t1_5.txt", "v krocích 1 až 359 nakreslí bod", 5,
     [] {
         return All({CurveRows(41, 399, clRed).size() == 359 ? "" : "not 359 points",
                     Equal(CurveRows(40, 40, clRed), {}, "red at 0°"),
                     Equal(CurveRows(400, 400, clRed), {}, "red at 360°")});
     }},
    {"t1_5.txt", "Krok se zvýší před kreslením, proto bod pro 0° chybí", 5,
     [] {
         return All({Is(40, 228, clBlack), Equal(CurveRows(40, 40, clRed), {}, "red at 0°")});
     }},
    {"t1_5.txt", "Při 1× tiká i Timer5 (5 ms) nejvýš jednou za 10 ms", 5,
     [] { return Form1->Timer5->Interval() == 5u ? "" : "another interval"; }},
    {"t1_5.txt", "proto se tlačítko zapne až 3,59 s po 1. bodu", 5,
     [] {
         // The course runs at 1×, and on the virtual clock every tick comes at the least
         // spacing, 10 ms.
         const int curveMs = lessonMs[5] - 100; // from the first point to the button
         return All({Form1->CoursePace->GetSpeed() == TimePace::Speed{1, 1} ? "" : "not at 1×",
                     curveMs == 3590 ? "" : std::to_string(curveMs) + " ms"});
     }},
    {"t1_6.txt", "první bod (1°) je (41, 28)", 6, [] { return Is(41, 28, clBlue); }},
    {"t1_6.txt", "v (130, 228) a (310, 228), bod pro 180° dole v (220, 428)", 6,
     [] {
         return All({Is(130, 228, clBlue), Is(310, 228, clBlue), Is(220, 428, clBlue)});
     }},
    {"t1_6.txt", "modrý bod přepíše červený: (85, 87) a (265, 369)", 6,
     [] {
         return All({Is(85, 87, clBlue), Is(265, 369, clBlue)});
     }},
};

// The text as a reader sees it: every run of white space, no-break spaces included, one space.
std::string Flattened(const std::string& bytes) {
    String text = String::fromUtf8(bytes);
    text.replace(QChar(0x00A0), ' ');
    return text.simplified().toStdString();
}

class LessonTextFacts : public CourseFixture {};

TEST_F(LessonTextFacts, EveryFactATextStatesIsWhatTheCourseDraws) {
    FormatSettings.DecimalSeparator = ',';
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, ShippedLessonBytes(name));
    for (int lesson = 1; lesson <= 6; ++lesson) {
        const int ms = ClickAndFinish();
        ASSERT_GE(ms, 0) << "lesson " << lesson << " did not finish";
        lessonMs[lesson] = ms;
        for (const Fact& fact : kFacts) {
            if (fact.afterLesson != lesson)
                continue;
            SCOPED_TRACE(std::string(fact.file) + ": " + fact.phrase);
            EXPECT_NE(Flattened(ShippedLessonBytes(fact.file)).find(fact.phrase), std::string::npos)
                << "the text no longer says this";
            EXPECT_EQ(fact.check(), "");
        }
    }
    EXPECT_TRUE(reports_.empty());
}

// t1_6 sends the learner on when the course is over: the lesson button adds nothing more,
// and "Znovu od začátku", below the surface, starts the course again from lesson 1.
TEST_F(LessonTextFacts, AfterTheLastLessonOnlyStartingAgainShowsAnythingNew) {
    const std::string t16 = Flattened(ShippedLessonBytes("t1_6.txt"));
    for (const char* phrase : {"Tlačítko nahoře už nic nepřidá",
                               "„Znovu od začátku“ pod plochou vrátí výuku na začátek"})
        EXPECT_NE(t16.find(phrase), std::string::npos) << "t1_6 no longer says " << phrase;
    for (const char* name : LessonFile::All)
        WriteLessonFile(name, ShippedLessonBytes(name));
    for (int lesson = 1; lesson <= 6; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson << " did not finish";
    const TButton& restart = *Form1->RestartButton;
    ASSERT_TRUE(restart.Visible());
    EXPECT_EQ(restart.Caption(), String("Znovu od začátku"));
    EXPECT_GE(restart.Top(), Form1->Image1->Top() + Form1->Image1->Height()) << "not below";
    EXPECT_LT(restart.Left(), Form1->Image1->Left() + Form1->Image1->Width()) << "not below";

    TBitmap drawn(kSurfaceWidth, kSurfaceHeight);
    drawn.Assign(*Form1->Image1->Picture());
    const String shown = MemoText();
    Click();
    Advance(60000);
    EXPECT_FALSE(Form1->Button1->Enabled());
    EXPECT_EQ(MemoText(), shown);
    EXPECT_EQ(PictureDifferences(*Form1->Image1->Picture(), drawn), "");

    Form1->RestartButton->Click();
    Click();
    EXPECT_EQ(LessonState.LessonNumber, 1);
    EXPECT_TRUE(reports_.empty());
}

// t1_6 sends the learner to its two exercises by their numbers in the try-it window's list,
// which takes the built-in exercises in the order of their file names.
TEST(LessonTextFactsOfTheExercises, TheExercisesThatTheLastTextNamesAreTheRightOnes) {
    const std::string t16 = Flattened(ShippedLessonBytes("t1_6.txt"));
    ASSERT_NE(t16.find("jsou to úlohy 4 a 5"), std::string::npos) << "t1_6 no longer says this";
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KG_LESSON_TEXTS_DIR) / "ulohy"))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 5u);
    const auto titled = [](const std::string& name, const std::string& title) {
        return ShippedLessonBytes("ulohy/" + name).find("Název: " + title + "\n") !=
               std::string::npos;
    };
    EXPECT_TRUE(titled(names[3], "Sinusovka spojená čarou")) << names[3];
    EXPECT_TRUE(titled(names[4], "Sin(2 * Angle)")) << names[4];
}

} // namespace
