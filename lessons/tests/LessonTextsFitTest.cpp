#include "CourseFixture.h"
#include "RowNames.h"
#include "ShippedTexts.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonText.h"

#include <tuple>

namespace {

// Where Tahoma is missing the narration box gets another sans-serif font: DejaVu Sans,
// which Debian substitutes and which is the wider, or Liberation Sans.
const char* const kFonts[] = {"DejaVu Sans", "Liberation Sans"};

// The narration box at its 10-point size in a given font, showing a lesson file.
class NarrationBox : public CourseFixture {
  protected:
    static void ShowIn(const char* font, const char* file) {
        TFont tenPoints = Form1->Memo1->Font();
        tenPoints.Name = font;
        tenPoints.SetSize(10);
        Form1->Memo1->SetFont(tenPoints);
        Form1->Show();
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
// is to type it, in either font.
class ShippedLessonTexts
    : public NarrationBox,
      public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ShippedLessonTexts, FitTheBoxAndKeepEachCodeLineWhole) {
    const auto [file, font] = GetParam();
    const std::string bytes = ShippedLessonBytes(file);
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << file << " has no UTF-8 byte-order mark";
    WriteLessonFile(file, bytes);
    ShowIn(font, file);
    ASSERT_EQ(Form1->Memo1->FontFamilyInUse(), String(font)) << "the font is installed";
    EXPECT_GT(MemoText().size(), 40) << "a real explanation, not an empty file";
    EXPECT_TRUE(Form1->Memo1->ShowsWholeText()) << file << " is longer than the box in " << font;
    EXPECT_EQ(WrappedCodeLines(), std::vector<String>()) << "code lines wrapped in " << font;
}

INSTANTIATE_TEST_SUITE_P(FilesAndFonts, ShippedLessonTexts,
                         testing::Combine(testing::ValuesIn(LessonFile::All),
                                          testing::ValuesIn(kFonts)),
                         [](const auto& row) {
                             return RowName(std::get<0>(row.param)) + "_in_" +
                                    RowName(std::get<1>(row.param));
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

} // namespace
