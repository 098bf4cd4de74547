// The guide: F1 opens it from either window with the guide file as it is, Esc closes it,
// and a missing file is said so without harm to the course.
#include "CourseFixture.h"
#include "Dialogs.h"
#include "Keyboard.h"
#include "guide/GuideForm.h"
#include "lessons/LessonState.h"
#include "tryit/TryItForm.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class Guide : public CourseFixture {
  protected:
    void SetUp() override {
        CourseFixture::SetUp();
        SetProgramDataFolder(WorkDir() + "/data/kresleni-grafu");
    }
    void TearDown() override {
        CourseFixture::TearDown();
        SetProgramDataFolder({});
    }
    void WriteGuide(const std::string& html) { WriteLessonFile(kGuideFile, html); }
    static String Shown() { return GuideForm->Page->PlainText(); }
};

const std::string kSmallGuide = "<!DOCTYPE html><html lang=\"cs\"><head><meta charset=\"utf-8\">"
                                "<title>Nápověda</title></head><body><h1>Průvodce kurzem</h1>"
                                "<p>Klávesa <kbd>F9</kbd> výuku pozastaví.</p></body></html>";

struct OpeningWindow {
    const char* name;
    TForm& (*window)();
};

const OpeningWindow kOpeningWindows[] = {
    {"course", []() -> TForm& { return *Form1; }},
    {"tryit",
     []() -> TForm& {
         Form1->TryIt1->Click();
         return *TryItForm;
     }},
};

TEST_F(Guide, F1InEitherWindowOpensTheGuideAndEscClosesIt) {
    WriteGuide(kSmallGuide);
    for (const OpeningWindow& opening : kOpeningWindows) {
        SCOPED_TRACE(opening.name);
        TForm& window = opening.window();
        PressKeys(window, "F1");
        ASSERT_NE(GuideForm, nullptr);
        EXPECT_TRUE(GuideForm->Visible());
        // The keyboard reaches the page at once: arrows and Page Down scroll it.
        ASSERT_TRUE(ShowActive(*GuideForm));
        EXPECT_TRUE(HasFocus(*GuideForm->Page));
        EXPECT_EQ(GuideForm->Page->AccessibleName(), "Nápověda");
        EXPECT_EQ(GuideForm->Page->DocumentTitle(), "Nápověda");
        EXPECT_TRUE(Shown().contains("Průvodce kurzem")) << Shown().toStdString();
        EXPECT_TRUE(Shown().contains("Klávesa F9 výuku pozastaví.")) << Shown().toStdString();
        EXPECT_FALSE(Shown().contains("<h1>")); // the page, not its markup

        PressKeys(*GuideForm, "Esc");
        EXPECT_FALSE(GuideForm->Visible());
        EXPECT_TRUE(window.Visible()); // Esc closes the guide alone
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(Guide, EachOpeningReadsTheFileAsItIsNow) {
    WriteGuide(kSmallGuide);
    PressKeys(*Form1, "F1");
    GuideForm->Close();
    WriteGuide("\xEF\xBB\xBF<html><body><p>Nové znění</p></body></html>"); // with a mark
    PressKeys(*Form1, "F1");
    EXPECT_EQ(Shown(), "Nové znění");
}

TEST_F(Guide, AMissingFileIsSaidSoAndTheCourseGoesOn) {
    PressKeys(*Form1, "F1");
    ASSERT_NE(GuideForm, nullptr);
    EXPECT_TRUE(GuideForm->Visible());
    EXPECT_EQ(Shown(),
              "Nápověda není k dispozici: soubor napoveda.html ve složce s texty lekcí nebyl "
              "nalezen.");
    EXPECT_TRUE(reports_.empty());
    // The course runs as ever with the guide's window open beside it.
    EXPECT_GE(ClickAndFinish(), 0);
    EXPECT_EQ(LessonState.LessonNumber, 1);
    // Once the file is there, the next F1 shows it.
    WriteGuide(kSmallGuide);
    PressKeys(*Form1, "F1");
    EXPECT_TRUE(Shown().contains("Průvodce kurzem"));
}

TEST_F(Guide, AFolderInTheFilesPlaceCannotBeRead) {
    std::filesystem::create_directory(WorkDir().toStdString() + "/" + kGuideFile);
    PressKeys(*Form1, "F1");
    EXPECT_EQ(Shown(), "Nápověda není k dispozici: soubor napoveda.html ve složce s texty lekcí "
                       "nelze přečíst.");
}

// The guide that the program ships: it shows in the window as a page with its title, and it
// stands alone, readable in any web browser without the program or a network.
TEST_F(Guide, TheShippedGuideShowsAndNeedsNothingElse) {
    std::ifstream file(KG_LESSON_TEXTS_DIR "/napoveda.html", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string html{std::istreambuf_iterator<char>(file), {}};
    for (const char* external : {"src=", "<link", "@import", "url(", "<script", "http:", "https:"})
        EXPECT_EQ(html.find(external), std::string::npos) << external;
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    WriteGuide(html);
    PressKeys(*Form1, "F1");
    EXPECT_EQ(GuideForm->Page->DocumentTitle(), "Nápověda – Kreslení grafů");
    for (const char* part : {"Kurz", "Ovládací lišta", "Vyzkoušejte si", "Úlohy"})
        EXPECT_TRUE(Shown().contains(part)) << part;
}

} // namespace
