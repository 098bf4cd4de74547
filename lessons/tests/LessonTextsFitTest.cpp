#include "CourseFixture.h"
#include "RowNames.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonText.h"

#include <fstream>
#include <iterator>
#include <tuple>

namespace {

// The fonts the text box may get where the designed one is missing: the one Debian falls
// back to, and a narrower one.
const char* const kFonts[] = {"DejaVu Sans", "Liberation Sans"};

std::string ShippedBytes(const std::string& name) {
    std::ifstream file(std::string(KG_LESSON_TEXTS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The narration box at its 10-point size, shown in a given font.
class NarrationBox : public CourseFixture {
  protected:
    static void ShowIn(const char* font) {
        TFont tenPoints = Form1->Memo1->Font();
        tenPoints.Name = font;
        Form1->Memo1->SetFont(tenPoints);
        Form1->Show();
    }
};

// The lesson texts that come with the program: each is UTF-8 with a byte-order mark, and
// fits the narration box, which has no scroll bars, in either font.
class ShippedLessonTexts
    : public NarrationBox,
      public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ShippedLessonTexts, DecodeAsUtf8AndFitTheBoxWithoutScrolling) {
    const auto [file, font] = GetParam();
    const std::string bytes = ShippedBytes(file);
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << file << " has no UTF-8 byte-order mark";
    WriteLessonFile(file, bytes);
    ShowIn(font);
    LoadLessonText(file);
    Application->ProcessMessages();
    EXPECT_GT(MemoText().size(), 200) << "a real explanation, not an empty file";
    EXPECT_TRUE(Form1->Memo1->ShowsWholeText()) << file << " is longer than the box in " << font;
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLessonTexts,
                         testing::Combine(testing::ValuesIn(LessonFile::All),
                                          testing::ValuesIn(kFonts)),
                         [](const auto& row) {
                             return RowName(std::get<0>(row.param)) + "_in_" +
                                    RowName(std::get<1>(row.param));
                         });

// The measure above must be able to fail: forty short lines do not fit.
TEST_F(NarrationBox, ATextLongerThanTheBoxDoesNotFit) {
    std::string lines;
    for (int i = 0; i < 40; ++i)
        lines += "line\n";
    WriteLessonFile("t1_1.txt", lines);
    ShowIn(kFonts[0]);
    LoadLessonText("t1_1.txt");
    Application->ProcessMessages();
    EXPECT_FALSE(Form1->Memo1->ShowsWholeText());
}

} // namespace
