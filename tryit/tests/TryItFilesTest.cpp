// The learner's code kept between sessions, and saved to and opened from .cpp files.
#include "tryit/TryItFiles.h"

#include "Clipboard.h"
#include "ExpectedPicture.h"
#include "Keyboard.h"
#include "TextFile.h"
#include "TryItFixture.h"
#include "WholeFile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using TryItFiles = TryItFixture;

// The code kept in the program's data folder; "" while none is.
String Kept() {
    // The same path as the fixture's KeptFile(), which is protected and so out of reach of this
    // free function. A file that is not there reads as "", so a test can ask before anything has
    // been kept.
    const String file = ProgramDataFolder() + "/vlastni-kod.cpp";
    return std::filesystem::exists(file.toStdString()) ? TextFile::Read(file, 1 << 20) : "";
}

// With an empty data folder the editor falls back to StarterProgram(). That text has to pass the
// checker under the window's own Setting, or a learner's very first run would end in an error.
TEST_F(TryItFiles, TheFirstTimeTheEditorHoldsTheExerciseThatChecks) {
    Open();
    EXPECT_EQ(TryItForm->Editor->Text(), StarterProgram());
    EXPECT_TRUE(CheckProgram(StarterProgram().toStdString(), TryItForm->Setting).Ok());
    // The exercise as the last lesson's text sets it.
    const String lastLesson = TextFile::Read(KG_LESSON_TEXTS_DIR "/t1_6.txt", 1 << 16)
                                  .replace(QChar(0xA0), ' '); // its spaces that do not break
    // Each fragment is looked for both in the starter code and in the lesson text, so rewording
    // one without the other fails here. The lesson's non-breaking spaces were replaced above
    // because "MoveTo(x, y)" is searched with a plain space.
    for (const char* task :
         {"MoveTo(x, y)", "LineTo(x, y)", "canvas->Pen.Color", "Sin(2 * Angle)"}) {
        EXPECT_TRUE(StarterProgram().contains(task)) << task;
        EXPECT_TRUE(lastLesson.contains(task)) << task;
    }
}

// Every moment gets a code of its own, so what an earlier moment wrote cannot pass for the next
// one. Closing comes last because the other two need the window open.
TEST_F(TryItFiles, TheCodeIsKeptAtEveryRunAfterTypingAndOnClose) {
    Open();
    const struct {
        const char* when;
        const char* code;
        std::function<void()> keep;
    } moments[] = {
        {"run", "int a = 1;", [] { TryItForm->RunButton->Click(); }},
        {"a second after typing", "int b = 2;", [this] { Advance(1000); }},
        {"close", "int c = 3;", [] { TryItForm->Close(); }},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.when);
        TryItForm->Editor->SetText(moment.code);
        // Setting the text must not write the file by itself. In the second round, for example,
        // the file still holds "int a = 1;" from the run until the virtual second has passed.
        EXPECT_NE(Kept(), moment.code);
        moment.keep();
        EXPECT_EQ(Kept(), moment.code);
    }
}

TEST_F(TryItFiles, TheKeptCodeIsBackWhenTheWindowFirstOpens) {
    std::filesystem::create_directories(ProgramDataFolder().toStdString());
    // The file has to be in place before Open(), since the window takes the kept code when it
    // first opens. The "ů" shows that it is read as UTF-8.
    WriteWholeFile(KeptFile(), String("// můj graf\nint a = 1;\n").toUtf8());
    Open();
    EXPECT_EQ(TryItForm->Editor->Text(), "// můj graf\nint a = 1;\n");
    TryItForm->Editor->SetText("int changed = 1;");
    TryItForm->Close();
    Open();
    EXPECT_EQ(TryItForm->Editor->Text(), "int changed = 1;") << "reopened, the editor keeps it";
}

TEST_F(TryItFiles, SavingAndOpeningProgramsAndWhyTheyFail) {
    Open();
    String saved = WorkDir() + "/program.cpp";
    TryItForm->Editor->SetText("int saved = 1;");
    // The prompt takes the place of the save dialog, and the name it returns is the user's choice.
    // It holds the local name by reference, which is fine only because TearDown clears both
    // prompts before the next test.
    SetSaveFileNamePrompt([&](const TSaveDialog&) { return saved; });
    PressKeys(*TryItForm, "Ctrl+S");
    EXPECT_EQ(TextFile::Read(saved, 1000), "int saved = 1;");
    EXPECT_EQ(Message(), String("Program je uložen v souboru „%1“.").arg(saved));

    // The editor gets another text first, so that "int saved = 1;" can come back only from the
    // file.
    TryItForm->Editor->SetText("int other = 2;");
    SetOpenFileNamePrompt([&](const TOpenDialog&) { return saved; });
    PressKeys(*TryItForm, "Ctrl+O");
    EXPECT_EQ(TryItForm->Editor->Text(), "int saved = 1;");
    EXPECT_EQ(Kept(), "int saved = 1;") << "an opened program is kept too";

    // A folder whose name ends in .cpp does exist, so a plain test for existence would not tell it
    // from a program. The message has to give a different reason than for a missing file.
    std::filesystem::create_directory((WorkDir() + "/folder.cpp").toStdString());
    const struct {
        String file;
        const char* why;
    } unreadable[] = {{WorkDir() + "/none.cpp", "takový soubor neexistuje"},
                      {WorkDir() + "/folder.cpp", "pod tímto jménem je složka"}};
    // A failed opening must leave the editor as it was. Both rounds therefore expect the text of
    // the last opening that worked.
    for (const auto& file : unreadable) {
        SCOPED_TRACE(file.why);
        SetOpenFileNamePrompt([&](const TOpenDialog&) { return file.file; });
        PressKeys(*TryItForm, "Ctrl+O");
        EXPECT_EQ(TryItForm->Editor->Text(), "int saved = 1;");
        EXPECT_EQ(Message(), String("Soubor „%1“ se nepodařilo otevřít: %2. Kód v editoru zůstává.")
                                 .arg(file.file, file.why));
    }

    // A program written by another editor, with a byte-order mark, opens without it.
    const String marked = WorkDir() + "/marked.cpp";
    WriteWholeFile(marked, QByteArray("\xEF\xBB\xBF") + String("int ž = 1;").toUtf8());
    SetOpenFileNamePrompt([&](const TOpenDialog&) { return std::optional<String>(marked); });
    PressKeys(*TryItForm, "Ctrl+O");
    EXPECT_EQ(TryItForm->Editor->Text(), "int ž = 1;");
    // Read as raw bytes and not through Kept(), so that a mark or another encoding left in the
    // file would show in the comparison.
    std::ifstream kept(KeptFile().toStdString(), std::ios::binary);
    const std::string keptBytes{std::istreambuf_iterator<char>(kept), {}};
    EXPECT_EQ(keptBytes, "int ž = 1;") << "kept as UTF-8, without the mark";
    // Puts "int saved = 1;" back into the editor, which the check after the cancelled opening at
    // the end relies on.
    SetOpenFileNamePrompt([&](const TOpenDialog&) { return saved; });
    PressKeys(*TryItForm, "Ctrl+O");

    // Saving must fail here and not create the folder on its way. The message names the reason and
    // says that the code is still in the editor.
    String nowhere = WorkDir() + "/no-such-folder/program.cpp";
    SetSaveFileNamePrompt([&](const TSaveDialog&) { return nowhere; });
    PressKeys(*TryItForm, "Ctrl+S");
    EXPECT_FALSE(std::filesystem::exists(nowhere.toStdString()));
    EXPECT_EQ(Message(), String("Program se nepodařilo uložit do souboru „%1“: taková složka "
                                "neexistuje. Kód v editoru zůstává.")
                             .arg(nowhere));
    // An empty optional stands for a dialog closed without a choice: no file is opened and the
    // text stays.
    SetOpenFileNamePrompt([](const TOpenDialog&) { return std::nullopt; });
    PressKeys(*TryItForm, "Ctrl+O");
    EXPECT_EQ(TryItForm->Editor->Text(), "int saved = 1;") << "cancelled";
}

} // namespace

namespace {

TEST_F(TryItFiles, TheCanvasMenuSavesThePictureAndLeavesCtrlSToTheCode) {
    Open();
    // The red pixel makes the canvas differ from the starting picture, so a save or copy of the
    // untouched picture would be noticed.
    RunToEnd("Image1->Canvas()->SetPixel(7, 7, clRed);");
    EXPECT_EQ(TryItForm->PictureMenu->SaveItem()->ShortCut(), "");
    String picture = WorkDir() + "/graf.png";
    // The title tells the two save dialogs apart: the picture's gets a name, any other is
    // cancelled. Because `picture` is captured by reference, each later assignment changes the
    // answer without setting a new prompt.
    SetSaveFileNamePrompt([&](const TSaveDialog& dialog) {
        return dialog.Title == "Uložit obrázek" ? std::optional<String>(picture) : std::nullopt;
    });
    TryItForm->PictureMenu->SaveItem()->Click();
    // Starts as a single pixel, so the match with the canvas can come only from what the file
    // holds.
    TBitmap saved(1, 1);
    saved.LoadFromFile(picture);
    EXPECT_EQ(PictureDifferences(saved, Canvas()), "");
    EXPECT_EQ(Message(), "Obrázek uložen: " + picture);
    TryItForm->PictureMenu->CopyItem()->Click();
    EXPECT_EQ(Message(), String("Obrázek zkopírován do schránky"));
    TBitmap copied(1, 1);
    ASSERT_TRUE(Clipboard().GetPicture(copied));
    EXPECT_EQ(PictureDifferences(copied, Canvas()), "");
    picture = WorkDir() + "/chybí/graf.png";
    TryItForm->PictureMenu->SaveItem()->Click();
    EXPECT_EQ(Message(), "Obrázek se nepodařilo uložit do souboru „" + picture +
                             "“: taková složka neexistuje.");
    picture = WorkDir() + "/graf.png";
    // The first save left this file behind. It has to go before Ctrl+S, or its presence afterwards
    // would say nothing about which dialog was asked.
    std::filesystem::remove(picture.toStdString());
    PressKeys(*TryItForm, "Ctrl+S");
    EXPECT_FALSE(std::filesystem::exists(picture.toStdString())) << "Ctrl+S asked for the code";
}

} // namespace
