/*
 * Drives the save and copy commands of a picture's popup menu and compares what they do with files
 * on disk, the clipboard and the news they give. The menu's callbacks write to the form's `told`,
 * while a scripted answer to the save dialog notes each question in the fixture's `asked`, so a
 * test reads both lists afterwards. That answer is a setting of the whole program: it has to be in
 * place before a save command runs, and teardown takes it away. The last test uses the form's
 * label alone and checks how a long caption is shortened.
 */
#include "PictureMenu.h"

#include "ApplicationOnVirtualClock.h"
#include "Clipboard.h"
#include "Dialogs.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Menus.h"
#include "NativeWidget.h"
#include "Printers.h"
#include "TemporaryWorkingDirectory.h"

#include <QAccessible>
#include <QLabel>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// A surface with the picture's menu, and a line that says what the menu told.
class PictureForm : public TForm {
  public:
    explicit PictureForm(FormHost& host) : TForm(host) {
        surface = Own<TImage>(*this);
        surface->SetBounds(0, 0, 40, 30);
        menu = Own<TPictureMenu>(*this, *surface, "obrazek.png");
        menu->OnKept = [this](const String& news) { told.push_back(news); };
        // Failures go into the same list as good news, so `told` keeps the order in which both
        // came. The entry is the file name, a space and the bare error number.
        menu->OnSaveFailed = [this](const String& fileName, std::error_code reason) {
            told.push_back(fileName + " " + String::number(reason.value()));
        };
        line = Own<TLabel>(*this);
        line->SetBounds(0, 30, 90, 20);
    }
    TImage* surface;
    TPictureMenu* menu;
    TLabel* line;
    std::vector<String> told;
};

class PictureMenu : public testing::Test {
  protected:
    // The prompt holds a pointer to this fixture, so it must not outlive the test that set it.
    void TearDown() override { SetSaveFileNamePrompt({}); }
    // Answers the save dialog with `name` in the test's folder (nullopt: cancel), noting
    // what it was asked.
    void Answer(const std::optional<String>& name) {
        // `name` is captured by value because the dialog asks long after the caller's argument has
        // gone. The question is noted before the answer is chosen, so a cancelled dialog leaves
        // its entry in `asked` too.
        SetSaveFileNamePrompt([this, name](const TSaveDialog& dialog) -> std::optional<String> {
            asked.push_back(dialog.Title + " | " + dialog.InitialDir + " | " + dialog.FileName +
                            " | " + dialog.Filter + " | " + dialog.DefaultExt);
            if (!name)
                return std::nullopt;
            return InFolder(*name);
        });
    }
    String InFolder(const String& name) const {
        return String::fromStdString(dir.Path().string()) + "/" + name;
    }

    TemporaryWorkingDirectory dir;
    // `form` is built from this host's application, so the host has to be declared before it and
    // is destroyed after it.
    ApplicationOnVirtualClock host;
    PictureForm form{host.Application()};
    std::vector<String> asked;
};

TEST_F(PictureMenu, OffersSaveAndCopyOnTheSurfaceAndFollowsThePicture) {
    EXPECT_EQ(form.surface->PopupMenu(), form.menu->Menu());
    EXPECT_EQ(form.menu->SaveItem()->Caption(), String("Uložit obrázek…"));
    EXPECT_EQ(form.menu->SaveItem()->ShortCut(), String("")) << "the window gives it one";
    EXPECT_EQ(form.menu->CopyItem()->Caption(), String("Kopírovat obrázek"));
    EXPECT_EQ(form.menu->CopyItem()->ShortCut(), String("Ctrl+C"));
    EXPECT_EQ(form.menu->CopyItem()->ShortCutScope(), TShortCutScope::PopupControl);
    form.menu->FollowPicture();
    EXPECT_FALSE(form.menu->SaveItem()->Enabled());
    EXPECT_FALSE(form.menu->CopyItem()->Enabled());
    // Called for its effect alone: asking for the canvas gives the surface a picture, and the next
    // FollowPicture then enables both items.
    form.surface->Canvas();
    form.menu->FollowPicture();
    EXPECT_TRUE(form.menu->SaveItem()->Enabled());
    EXPECT_TRUE(form.menu->CopyItem()->Enabled());
}

TEST_F(PictureMenu, WithoutAPictureNeitherCommandAsksOrTellsAnything) {
    TBitmap marker(1, 1);
    // A one-pixel marker lies on the clipboard beforehand. Had Copy put anything there, the width
    // read back at the end would no longer be 1; the 5 by 5 bitmap that receives it rules out a
    // leftover size.
    Clipboard().Assign(marker);
    Answer("obrazek.png");
    form.menu->Save();
    form.menu->Copy();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(form.told.empty());
    TBitmap onClipboard(5, 5);
    ASSERT_TRUE(Clipboard().GetPicture(onClipboard));
    EXPECT_EQ(onClipboard.Width(), 1);
}

TEST_F(PictureMenu, SavesAsPngSaysWhereAndTellsAFailureWithItsReason) {
    form.surface->Canvas()->SetPixel(3, 4, clRed);
    Answer(std::nullopt);
    form.menu->SaveItem()->Click();
    EXPECT_TRUE(form.told.empty()) << "a cancel tells nothing";
    Answer("a.png");
    form.menu->SaveItem()->Click();
    // The folder "chybí" is never made, so the write fails with ENOENT after the dialog itself has
    // been answered.
    Answer("chybí/b.png");
    form.menu->SaveItem()->Click();
    EXPECT_EQ(form.told,
              (std::vector<String>{"Obrázek uložen: " + InFolder("a.png"),
                                   InFolder("chybí/b.png") + " " + String::number(ENOENT)}));
    EXPECT_FALSE(std::filesystem::exists(InFolder("chybí/b.png").toStdString()));
    // Starts at 1 by 1, so the width of 40 checked below must come from the loaded file.
    TBitmap saved(1, 1);
    saved.LoadFromFile(InFolder("a.png"));
    EXPECT_EQ(saved.Width(), 40);
    EXPECT_EQ(saved.Canvas()->Pixel(3, 4), clRed);
    EXPECT_EQ(saved.Canvas()->Pixel(4, 4), clWhite);
    const String dialog = " | Obrázek PNG (*.png) | png";
    // Three clicks, three questions. The cancel leaves the proposal at "obrazek.png", so the
    // second question equals the first; the save to a.png makes that full path the proposal of the
    // third. The initial folder stays the pictures folder even then.
    EXPECT_EQ(asked,
              (std::vector<String>{
                  "Uložit obrázek | " + UserPicturesFolder() + " | obrazek.png" + dialog,
                  "Uložit obrázek | " + UserPicturesFolder() + " | obrazek.png" + dialog,
                  "Uložit obrázek | " + UserPicturesFolder() + " | " + InFolder("a.png") + dialog,
              }))
        << "the proposed name in the pictures folder, then the last choice";
}

TEST_F(PictureMenu, CopiesThePictureAndSaysSo) {
    form.surface->Canvas()->SetPixel(3, 4, clRed);
    form.menu->CopyItem()->Click();
    EXPECT_EQ(form.told, (std::vector<String>{"Obrázek zkopírován do schránky"}));
    TBitmap pasted(1, 1);
    ASSERT_TRUE(Clipboard().GetPicture(pasted));
    EXPECT_EQ(pasted.Width(), 40);
    EXPECT_EQ(pasted.Canvas()->Pixel(3, 4), clRed);
}

// A line too narrow for a file's path shows its start and its end; the caption and what a
// screen reader reads stay whole.
TEST_F(PictureMenu, AnElidingLineShowsBothEndsOfALongCaptionAndKeepsItWhole) {
    const String path = "Obrázek uložen: /home/žák/Obrázky/kurz/graf-po-šesté-lekci.png";
    form.line->SetElidesCaption(true);
    form.line->SetCaption(path);
    // The cast is unchecked and relies on the label's native widget being a QLabel. Its text is
    // what is drawn, which may be shorter than Caption().
    const String shown = static_cast<QLabel*>(NativeWidget(*form.line))->text();
    EXPECT_LT(shown.size(), path.size());
    EXPECT_TRUE(shown.startsWith("Obr")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".png")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(form.line->Caption(), path);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(NativeWidget(*form.line))->text(QAccessible::Name),
        path);
    // A caption that fits, set after one that did not, must replace both the shortened text and
    // the accessible name, with no ellipsis left behind.
    form.line->SetCaption("Krátce");
    EXPECT_EQ(static_cast<QLabel*>(NativeWidget(*form.line))->text(), String("Krátce"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(NativeWidget(*form.line))->text(QAccessible::Name),
        String("Krátce"));
}

} // namespace
