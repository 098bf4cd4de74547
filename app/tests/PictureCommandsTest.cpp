#include "app/PictureCommands.h"

#include "Announcements.h"
#include "Clipboard.h"
#include "CourseFixture.h"
#include "Dialogs.h"
#include "ExpectedPicture.h"
#include "PictureMenu.h"
#include "RowNames.h"
#include "controls/CourseControls.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The picture's two commands on the whole program in virtual time. The save dialog is
// answered by the test, which notes what it was asked.
class PictureCommands : public CourseFixture {
  protected:
    void TearDown() override {
        SetSaveFileNamePrompt({});
        CourseFixture::TearDown();
    }
    void FinishCourse() {
        for (int lesson = 1; lesson <= 6; ++lesson)
            ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
    }
    // Answers every save dialog with `answer` (nullopt: cancel), after `whileOpen`.
    void AnswerSaveDialog(const std::optional<String>& answer,
                          const std::function<void()>& whileOpen = {}) {
        SetSaveFileNamePrompt([this, answer, whileOpen](const TSaveDialog& dialog) {
            asked_.push_back(dialog.Title + " | " + dialog.InitialDir + " | " + dialog.FileName);
            if (whileOpen)
                whileOpen();
            return answer;
        });
    }
    String InWorkDir(const String& name) const { return WorkDir() + "/" + name; }
    static int RedPixels(const TBitmap& picture) {
        int red = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                red += picture.Canvas()->Pixel(x, y) == clRed;
        return red;
    }
    const TBitmap& Surface() const { return *Form1->Image1->Picture(); }

    std::vector<String> asked_;
};

TEST_F(PictureCommands, BothWaitForLessonOneToMakeThePicture) {
    TBitmap marker(1, 1);
    Clipboard().Assign(marker);
    AnswerSaveDialog(InWorkDir("graf.png"));
    EXPECT_FALSE(Form1->PictureMenu1->SaveItem()->Enabled());
    EXPECT_FALSE(Form1->PictureMenu1->CopyItem()->Enabled());
    Form1->PictureMenu1->SaveItem()->Click();
    Form1->PictureMenu1->CopyItem()->Click();
    Form1->PictureMenu1->Save(); // as a shortcut would, were it not disabled with its item
    Form1->PictureMenu1->Copy();
    EXPECT_TRUE(asked_.empty()) << "no dialog without a picture";
    TBitmap onClipboard(5, 5);
    ASSERT_TRUE(Clipboard().GetPicture(onClipboard));
    EXPECT_EQ(onClipboard.Width(), 1) << "the clipboard keeps what it held";

    Click();
    Advance(199);
    EXPECT_FALSE(Form1->PictureMenu1->SaveItem()->Enabled());
    Advance(1);
    ASSERT_NE(Form1->Image1->Picture(), nullptr);
    EXPECT_TRUE(Form1->PictureMenu1->SaveItem()->Enabled());
    EXPECT_TRUE(Form1->PictureMenu1->CopyItem()->Enabled());
}

// Ctrl+C belongs to the surface alone: elsewhere it is the text box's, which copies its
// selected text, or nothing's (what the keys do where is the platform's menu tests' table).
TEST_F(PictureCommands, CtrlSSavesFromAnywhereInTheWindowAndCtrlCCopiesOnlyFromTheSurface) {
    EXPECT_EQ(Form1->PictureMenu1->SaveItem()->ShortCut(), String("Ctrl+S"));
    EXPECT_EQ(Form1->PictureMenu1->SaveItem()->ShortCutScope(), TShortCutScope::Window);
    EXPECT_EQ(Form1->PictureMenu1->CopyItem()->ShortCut(), String("Ctrl+C"));
    EXPECT_EQ(Form1->PictureMenu1->CopyItem()->ShortCutScope(), TShortCutScope::PopupControl);
    EXPECT_EQ(Form1->Image1->PopupMenu(), Form1->PictureMenu1->Menu());
}

TEST_F(PictureCommands, TheSavedFileIsTheFinishedPicturePixelForPixel) {
    FinishCourse();
    AnswerSaveDialog(std::nullopt);
    Form1->PictureMenu1->SaveItem()->Click();
    EXPECT_FALSE(fs::exists(InWorkDir("graf.png").toStdString()))
        << "a cancelled dialog saves nothing, not even under the name it proposed";
    EXPECT_TRUE(reports_.empty());

    AnswerSaveDialog(InWorkDir("graf.png"));
    Form1->PictureMenu1->SaveItem()->Click();
    EXPECT_TRUE(reports_.empty());
    TBitmap saved(1, 1);
    saved.LoadFromFile(InWorkDir("graf.png"));
    EXPECT_EQ(PictureDifferences(saved, Surface()), "");
    EXPECT_EQ(saved.Width(), kSurfaceWidth);
    EXPECT_EQ(saved.Height(), kSurfaceHeight);

    Form1->PictureMenu1->SaveItem()->Click();
    EXPECT_EQ(asked_,
              (std::vector<String>{
                  "Uložit obrázek | " + UserPicturesFolder() + " | graf.png",
                  "Uložit obrázek | " + UserPicturesFolder() + " | graf.png",
                  "Uložit obrázek | " + UserPicturesFolder() + " | " + InWorkDir("graf.png"),
              }))
        << "graf.png in the pictures folder at first, the last choice after";
}

TEST_F(PictureCommands, TheClipboardGetsTheFinishedPicturePixelForPixel) {
    FinishCourse();
    Form1->PictureMenu1->CopyItem()->Click();
    TBitmap pasted(1, 1);
    ASSERT_TRUE(Clipboard().GetPicture(pasted));
    EXPECT_EQ(PictureDifferences(pasted, Surface()), "");
}

// The strip says where the picture went, in the place of the lesson's progress, for a few
// seconds of the clock's time: a paused course holds the lessons, not the notice.
TEST_F(PictureCommands, TheStripSaysForAFewSecondsWhereThePictureWent) {
    FinishCourse();
    Form1->PauseButton->Click();
    const String progress = Form1->LessonLabel->Caption();
    DescriptionAnnouncements told(*Form1->LessonLabel);
    const String target = InWorkDir("graf.png");
    AnswerSaveDialog(target);
    Form1->PictureMenu1->SaveItem()->Click();
    EXPECT_EQ(Form1->LessonLabel->Caption(), "Obrázek uložen: " + target);
    EXPECT_EQ(AccessibleNameRead(*Form1->LessonLabel), "Obrázek uložen: " + target)
        << "a screen reader reads the whole name, however it is cut on the screen";
    Advance(static_cast<int>(kNoticeMilliseconds) - 1);
    EXPECT_EQ(Form1->LessonLabel->Caption(), "Obrázek uložen: " + target);
    Form1->PictureMenu1->CopyItem()->Click();
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Obrázek zkopírován do schránky"));
    Advance(static_cast<int>(kNoticeMilliseconds) - 1);
    EXPECT_EQ(Form1->LessonLabel->Caption(), String("Obrázek zkopírován do schránky"))
        << "the second notice has its own few seconds";
    Advance(1);
    EXPECT_EQ(Form1->LessonLabel->Caption(), progress);
    ASSERT_TRUE(told.Listening());
    EXPECT_EQ(told.Told(), (std::vector<String>{"Obrázek uložen: " + target,
                                                "Obrázek zkopírován do schránky", progress}));

    AnswerSaveDialog(std::nullopt);
    Form1->PictureMenu1->SaveItem()->Click();
    AnswerSaveDialog(InWorkDir("chybí/graf.png"));
    Form1->PictureMenu1->SaveItem()->Click();
    EXPECT_EQ(Form1->LessonLabel->Caption(), progress) << "a cancel and a failure keep nothing";
    EXPECT_EQ(reports_.size(), 1u);
}

// The dialog holds the course as a pause does: the lesson's next tick comes as long after
// the dialog as it was due after the dialog opened, while the credit line, which keeps the
// clock's time, ticks once right after it.
TEST_F(PictureCommands, TheDialogHoldsTheCourseAndKeepsTheTimeLeftToItsTick) {
    for (int lesson = 1; lesson <= 4; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    Click();
    Advance(1000); // the sine at its 91st point; its next tick is due 10 ms later
    const int step = LessonState.LessonStep;
    const int credit = CreditPos;
    AnswerSaveDialog(InWorkDir("graf.png"), [&] {
        Advance(3000); // the user takes three seconds to choose
        EXPECT_EQ(LessonState.LessonStep, step) << "no lesson tick inside the dialog";
        EXPECT_EQ(CreditPos, credit) << "no marquee tick inside the dialog";
    });
    Form1->PictureMenu1->SaveItem()->Click();
    EXPECT_EQ(LessonState.LessonStep, step) << "nor inside the handler after it";
    Advance(0);
    EXPECT_EQ(CreditPos, credit % 20 + 1) << "30 intervals passed: one tick";
    Advance(9);
    EXPECT_EQ(LessonState.LessonStep, step) << "10 ms were left to the lesson's tick";
    Advance(1);
    EXPECT_EQ(LessonState.LessonStep, step + 1);

    TBitmap saved(1, 1);
    saved.LoadFromFile(InWorkDir("graf.png"));
    EXPECT_EQ(RedPixels(saved), step) << "the picture as it was when the dialog opened";
    while (!Form1->Button1->Enabled())
        Advance(1);
    EXPECT_EQ(RedPixels(Surface()), 359) << "the sine is finished, every point in place";
}

// A save that fails, as the user reads it; the course goes on and nothing is lost.
struct FailedSave {
    const char* name;
    std::function<String(const String& workDir)> target;
    const char* reason;
};

const FailedSave kFailedSaves[] = {
    {"folder_that_does_not_exist", [](const String& dir) { return dir + "/chybí/graf.png"; },
     "taková složka neexistuje"},
    {"folder_that_takes_no_files", [](const String&) { return String("/sys/graf.png"); },
     "do této složky nelze zapisovat"},
    {"name_of_a_folder",
     [](const String& dir) {
         fs::create_directory((dir + "/graf.png").toStdString());
         return dir + "/graf.png";
     },
     "pod tímto jménem už je složka"},
};

class FailedPictureSave : public PictureCommands, public testing::WithParamInterface<FailedSave> {};

TEST_P(FailedPictureSave, IsReportedInCzechAndTheCourseGoesOnWithNothingLost) {
#ifdef _WIN32
    if (std::string_view(GetParam().name) == "folder_that_takes_no_files")
        GTEST_SKIP() << "Wine lets its user write into every folder";
#endif
    for (int lesson = 1; lesson <= 4; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    Click();
    Advance(1000);
    const String target = GetParam().target(WorkDir());
    AnswerSaveDialog(target);
    Form1->PictureMenu1->SaveItem()->Click();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].title, String("kresleni-grafu"));
    EXPECT_EQ(reports_[0].text, "Obrázek se nepodařilo uložit do souboru „" + target +
                                    "“: " + String(GetParam().reason) +
                                    ". Obrázek na ploše zůstává, můžete ho uložit jinam.");

    while (!Form1->Button1->Enabled())
        Advance(1);
    EXPECT_EQ(RedPixels(Surface()), 359);
    AnswerSaveDialog(InWorkDir("jinam.png"));
    Form1->PictureMenu1->SaveItem()->Click();
    TBitmap saved(1, 1);
    saved.LoadFromFile(InWorkDir("jinam.png"));
    EXPECT_EQ(PictureDifferences(saved, Surface()), "");
    EXPECT_EQ(reports_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedPictureSave, testing::ValuesIn(kFailedSaves), NameOfRow());

// Failures that a test cannot bring about on demand, as the user reads them (the reason of
// each system error is the platform's FileFailureReason, whose table is the platform's).
TEST(SaveFailureMessages, AFullDiskAndAnUnforeseenErrorAreToldToo) {
    EXPECT_EQ(SaveFailureMessage("/media/usb/graf.png",
                                 std::make_error_code(std::errc::no_space_on_device)),
              String("Obrázek se nepodařilo uložit do souboru „/media/usb/graf.png“: na disku není "
                     "dost místa. Obrázek na ploše zůstává, můžete ho uložit jinam."));
    const std::error_code unforeseen = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(SaveFailureMessage("graf.png", unforeseen),
              "Obrázek se nepodařilo uložit do souboru „graf.png“: systém hlásí: " +
                  String::fromStdString(unforeseen.message()) + // in the system's language
                  ". Obrázek na ploše zůstává, můžete ho uložit jinam.");
}

} // namespace
