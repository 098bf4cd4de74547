#include "CourseFixture.h"
#include "RowNames.h"
#include "ShippedTexts.h"
#include "Zoom.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonText.h"
#include "lessons/Narration.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Where Tahoma is missing the narration box gets another sans-serif font: DejaVu Sans,
// which Debian substitutes and which is the wider, or Liberation Sans.
const char* const kFonts[] = {"DejaVu Sans", "Liberation Sans"};

// The narration box at its 10-point size in a given font and at a zoom of the window,
// showing a lesson file. A font's pixels do not grow in proportion with the zoom (its size
// and its glyphs' widths are rounded to whole pixels), so lines break differently at each.
class NarrationBox : public CourseFixture {
  protected:
    static void ShowIn(const char* font, const char* file, int zoom = Zoom::kNone) {
        TFont tenPoints = Form1->Memo1->Font();
        tenPoints.Name = font;
        tenPoints.SetSize(10);
        Form1->Memo1->SetFont(tenPoints);
        Form1->Show();
        Form1->SetZoom(zoom);
        LoadLessonText(file);
        Application->ProcessMessages();
    }
    // The code lines (those indented with spaces) that the box breaks into more than one.
    static std::vector<String> WrappedCodeLines() {
        std::vector<String> code;
        for (const String& line : Form1->Memo1->WrappedLines())
            if (line.startsWith(' '))
                code.push_back(line);
        return code;
    }
};

// The lesson texts that come with the program: each is UTF-8 with a byte-order mark, fits
// the box, which has no scroll bars, and keeps every code line on one line, as the learner
// is to type it, in either font and at every zoom step of the window.
class ShippedLessonTexts
    : public NarrationBox,
      public testing::WithParamInterface<std::tuple<const char*, const char*, int>> {};

TEST_P(ShippedLessonTexts, FitTheBoxAndKeepEachCodeLineWhole) {
    const auto [file, font, zoom] = GetParam();
    const std::string bytes = ShippedLessonBytes(file);
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << file << " has no UTF-8 byte-order mark";
    WriteLessonFile(file, bytes);
    ShowIn(font, file, zoom);
    ASSERT_EQ(Form1->Zoom(), zoom);
    ASSERT_EQ(Form1->Memo1->FontFamilyInUse(), String(font)) << "the font is installed";
    EXPECT_GT(MemoText().size(), 40) << "a real explanation, not an empty file";
    EXPECT_TRUE(Form1->Memo1->ShowsWholeText())
        << file << " is longer than the box in " << font << " at " << zoom << " %";
    EXPECT_EQ(WrappedCodeLines(), std::vector<String>())
        << "code lines wrapped in " << font << " at " << zoom << " %";
}

INSTANTIATE_TEST_SUITE_P(FilesAndFonts, ShippedLessonTexts,
                         testing::Combine(testing::ValuesIn(LessonFile::All),
                                          testing::ValuesIn(kFonts),
                                          testing::ValuesIn(Zoom::kSteps)),
                         [](const auto& row) {
                             return RowName(std::get<0>(row.param)) + "_in_" +
                                    RowName(std::get<1>(row.param)) + "_at_" +
                                    std::to_string(std::get<2>(row.param));
                         });

// The measures above must be able to fail: forty short lines do not fit, and of a prose
// line and a code line that are both wider than the box only the code line counts.
class NarrationBoxInFont : public NarrationBox, public testing::WithParamInterface<const char*> {};

TEST_P(NarrationBoxInFont, ATextLongerThanTheBoxNeedsScrolling) {
    std::string lines;
    for (int i = 0; i < 40; ++i)
        lines += "line\n";
    WriteLessonFile("t1_1.txt", lines);
    ShowIn(GetParam(), "t1_1.txt");
    EXPECT_FALSE(Form1->Memo1->ShowsWholeText());
}

TEST_P(NarrationBoxInFont, ACodeLineWiderThanTheBoxIsFoundWrapped) {
    const std::string wide = "canvas->LineTo(OriginX + XAxisLength + 3, OriginY); ";
    const std::string code = "  " + wide + wide;
    WriteLessonFile("t1_1.txt",
                    "HEADING\r\n" + wide + wide + "\r\n\r\n" + code + "\r\n  short();\r\n");
    ShowIn(GetParam(), "t1_1.txt");
    EXPECT_EQ(WrappedCodeLines(), std::vector<String>{String::fromStdString(code)});
}

INSTANTIATE_TEST_SUITE_P(Fonts, NarrationBoxInFont, testing::ValuesIn(kFonts),
                         [](const auto& row) { return RowName(row.param); });

// The code lines (indented by two spaces) that hold a character outside ASCII: a compiler
// takes the code as it stands, and rejects a no-break space or a typographic minus.
std::vector<std::string> NonAsciiCodeLines(const std::string& bytes) {
    std::vector<std::string> found;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  ", 0) == 0 && std::any_of(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80;
            }))
            found.push_back(line);
    return found;
}

TEST(NonAsciiCodeLines, FindsTypographyInCodeAndLeavesTheProseAlone) {
    const std::string text = "\xEF\xBB\xBFNADPIS\r\nVlevo\xC2\xA0\xE2\x88\x92x:\r\n"
                             "  int x = 1;\r\n  y = Sin(2\xC2\xA0* x);\r\n  z = \xE2\x88\x92x;\r\n";
    EXPECT_EQ(NonAsciiCodeLines(text),
              (std::vector<std::string>{"  y = Sin(2\xC2\xA0* x);\r", "  z = \xE2\x88\x92x;\r"}));
}

TEST(ShippedLessonCode, IsPlainAscii) {
    for (const char* name : LessonFile::All)
        EXPECT_EQ(NonAsciiCodeLines(ShippedLessonBytes(name)), std::vector<std::string>()) << name;
}

// The lines of a text that are not code (code lines are indented by two spaces), without
// the byte-order mark and the line ends.
std::vector<String> ProseLines(const std::string& bytes) {
    std::vector<String> prose;
    for (const String& line :
         String::fromUtf8(bytes).remove(QChar(0xFEFF)).remove('\r').split('\n'))
        if (!line.startsWith("  "))
            prose.push_back(line);
    return prose;
}

// Czech keeps a one-letter preposition or conjunction (k, s, v, z, o, u, a, i) on the line of
// the word after it: in the prose it is followed by a no-break space, never by a plain one.
// Returns each place that breaks the rule, the letter and the word after it.
std::vector<String> OneLetterWordsBeforeAPlainSpace(const std::string& bytes) {
    const String oneLetterWords = "ksvzouaiKSVZOUAI";
    std::vector<String> found;
    for (const String& line : ProseLines(bytes)) {
        for (qsizetype at = 0; at + 1 < line.size(); ++at) {
            const bool wordStarts =
                at == 0 || !(line[at - 1].isLetterOrNumber() || line[at - 1] == QChar(0x00A0));
            if (wordStarts && oneLetterWords.contains(line[at]) && line[at + 1] == ' ')
                found.push_back(line.mid(at, line.indexOf(' ', at + 2) - at));
        }
    }
    return found;
}

TEST(OneLetterWordsBeforeAPlainSpace, AreFoundInTheProseAlone) {
    EXPECT_EQ(OneLetterWordsBeforeAPlainSpace("\xEF\xBB\xBFOSA X A OSA Y\r\n"
                                              "Osy v\xC2\xA0rohu a ve 2. tiku, i Timer5.\r\n"
                                              "  for (int i = 0; i < a; i++)\r\n"),
              (std::vector<String>{"A OSA", "a ve", "i Timer5."}));
}

TEST(ShippedLessonProse, KeepsEachOneLetterWordWithTheNext) {
    for (const char* name : LessonFile::All)
        EXPECT_EQ(OneLetterWordsBeforeAPlainSpace(ShippedLessonBytes(name)), std::vector<String>())
            << name;
}

// The reading-time rule: a text that the course shows for less than 15 s holds at most 3
// words of prose for every second that it is shown, so that an ordinary reader finishes it
// without pausing the course. A text that is still shown when the lesson gives the button
// back stays until the learner presses it, and is not limited. Words are counted in the
// prose, heading included: in every line that is not code (code lines are indented by two
// spaces), each run of characters between spaces that holds a letter or a digit.
constexpr int kShortShowingMs = 15000;
constexpr int kWordsPerSecond = 3;

int ProseWords(const std::string& bytes) {
    int words = 0;
    for (const String& line : ProseLines(bytes)) {
        for (const String& word : line.simplified().split(' ', Qt::SkipEmptyParts))
            if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); }))
                ++words;
    }
    return words;
}

TEST(ProseWords, CountTheProseAloneHeadingIncluded) {
    EXPECT_EQ(ProseWords("\xEF\xBB\xBFNADPIS\r\n\r\nBod (0,\xC2\xA0"
                         "0) je 425 \xC3\x97 457.\r\n"
                         "  int x = 1;\r\n  canvas->MoveTo(x, 2);\r\nKonec \xE2\x80\x93 hotovo."),
              9); // NADPIS, Bod, (0,, 0), je, 425, 457., Konec, hotovo.
}

// How long the course shows each text, taken from the course itself on the virtual clock.
struct Showing {
    int fromMs = -1;         // when it first appears
    int toMs = -1;           // when another text replaces it
    bool stays = false;      // the button came back while it was shown
    bool withButton = false; // the button was enabled when it appeared
};

class LessonTextsReadingTime : public CourseFixture {};

TEST_F(LessonTextsReadingTime, EachTextShownBrieflyCanBeReadInItsTime) {
    std::map<String, std::string> fileOf; // the box's text -> the file that it shows
    for (const char* name : LessonFile::All) {
        WriteLessonFile(name, ShippedLessonBytes(name));
        LoadLessonText(name);
        fileOf[MemoText()] = name;
    }
    ShowIntroText(); // as at start-up
    ASSERT_EQ(fileOf.size(), LessonFile::All.size()) << "two texts are alike";

    std::map<std::string, Showing> shown;
    std::string current;
    const auto look = [&] {
        const auto found = fileOf.find(MemoText());
        const std::string file = found == fileOf.end() ? std::string() : found->second;
        if (file != current) {
            if (!current.empty() && shown[current].toMs < 0)
                shown[current].toMs = NowMs();
            current = file;
            if (!file.empty() && shown[file].fromMs < 0) {
                shown[file].fromMs = NowMs();
                shown[file].withButton = Form1->Button1->Enabled();
            }
        }
        if (!current.empty() && Form1->Button1->Enabled() && shown[current].toMs < 0)
            shown[current].stays = true;
    };
    for (int lesson = 1; lesson <= 6; ++lesson) {
        Click();
        const int start = NowMs();
        while (!Form1->Button1->Enabled() && NowMs() - start < 30000) {
            Advance(1);
            look();
        }
        ASSERT_TRUE(Form1->Button1->Enabled()) << "lesson " << lesson << " did not finish";
    }

    std::ostringstream table;
    for (const char* name : LessonFile::All) {
        SCOPED_TRACE(name);
        const Showing& s = shown[name];
        ASSERT_GE(s.fromMs, 0) << "never shown";
        const int words = ProseWords(ShippedLessonBytes(name));
        const int ms = s.stays ? -1 : s.toMs - s.fromMs;
        table << name << ": " << (s.stays ? std::string("stays") : std::to_string(ms) + " ms")
              << ", " << words << " words of prose\n";
        if (!s.stays && ms < kShortShowingMs) {
            EXPECT_LE(words * 1000, kWordsPerSecond * ms)
                << "shown for " << ms << " ms, too long to read at " << kWordsPerSecond
                << " words a second";
        }
        // A text that sends the learner on must not come before the button does.
        if (ShippedLessonBytes(name).find("Pokračujte tlačítkem") != std::string::npos) {
            EXPECT_TRUE(s.withButton) << "asks for the button before it is back";
        }
    }
    RecordProperty("showing", table.str());
    std::cout << table.str();
    EXPECT_TRUE(reports_.empty());
}

} // namespace
