// The try-it window as designed: the canvas, the editor, the run's row and the message line;
// the exercises' band below them is in ExerciseDesign.cpp. At 100 % the window fits a
// 1024 x 768 screen with its frame and a taskbar.
#include "guide/GuideForm.h"
#include "tryit/ExercisePanel.h"
#include "tryit/TryItFiles.h"
#include "tryit/TryItForm.h"
#include "tryit/TryItRun.h"
#include "tryit/TryItZoom.h"

#include <chrono>

TTryItForm* TryItForm = nullptr;

namespace {

constexpr int kRowTop = 465;
// The code column starts 8 pixels right of the canvas and ends 8 before the window's edge. The
// variables begin at 337 + 6 = 343 and take the height left, so their lower edge meets the
// canvas's; a taller editor shortens them.
constexpr int kCodeLeft = kSurfaceWidth + 8, kCodeWidth = kTryItClientWidth - kCodeLeft - 8;
constexpr int kEditorHeight = 337, kVariablesTop = kEditorHeight + 6;

// Places a button in the run's row, so callers give only its left edge and width. The ampersand
// marks the access key and is removed from the accessible name: "&Spustit" is named "Spustit".
TButton* NewButton(TButton* button, int left, int width, const char* caption, const char* hint) {
    button->SetBounds(left, kRowTop, width, kTryItRowHeight);
    button->SetCaption(caption);
    button->SetAccessibleName(String(caption).remove('&'));
    button->SetHint(hint);
    return button;
}

} // namespace

TTryItForm::TTryItForm(FormHost& host) : TForm(host) {
    // A steady clock does not jump when the system time is changed, so differences between two
    // readings stay true.
    SliceClock = [] {
        return std::chrono::duration_cast<Clock::Time>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    SetCaption("Vyzkoušejte si – kreslení grafů");
    SetClientSize(kTryItClientWidth, kTryItClientHeight);

    Surface = Own<TImage>(*this);
    Surface->SetBounds(0, 0, kSurfaceWidth, kSurfaceHeight);
    Surface->SetAccessibleName("Kreslicí plocha");
    Editor = Own<TCodeEditor>(*this);
    Editor->SetBounds(kCodeLeft, 0, kCodeWidth, kEditorHeight);
    Editor->SetAccessibleName("Kód programu");
    Editor->SetHint("Kód, který kreslí na plochu vlevo. Ctrl+S uloží, Ctrl+O otevře soubor .cpp");
    Editor->SetTabOrder(0);
    // Switching the timer off and on restarts its second, so code is kept once typing pauses and
    // not at each key. KeepTimer is created further down, so the editor's text must not change
    // before then.
    Editor->SetOnChange([this](TObject*) {
        KeepTimer->SetEnabled(false);
        KeepTimer->SetEnabled(true);
    });
    VariablesList = Own<TListBox>(*this);
    VariablesList->SetBounds(kCodeLeft, kVariablesTop, kCodeWidth, kSurfaceHeight - kVariablesTop);
    VariablesList->SetAccessibleName("Proměnné programu");
    VariablesList->SetHint("Proměnné programu s typy a hodnotami, když ho krokujete (F8) nebo "
                           "když se zastaví");
    VariablesList->SetTabOrder(7);
    DesignRunRow();
    MessageLabel = Own<TLabel>(*this);
    MessageLabel->SetBounds(8, kRowTop + kTryItRowHeight + 6, kTryItClientWidth - 16, 24);
    MessageLabel->SetAnnouncesCaption(true); // what went wrong, read and told at once
    MessageLabel->SetCaption("");

    RunTimer = NewTimer();
    RunTimer->SetEnabled(false);
    RunTimer->SetInterval(10);
    RunTimer->SetOnTimer(On(RunTick));
    KeepTimer = NewTimer();
    KeepTimer->SetEnabled(false);
    KeepTimer->SetInterval(1000);
    // The timer would repeat, so it stops itself first: one pause in typing gives one save.
    KeepTimer->SetOnTimer([this](TObject*) {
        KeepTimer->SetEnabled(false);
        KeepCode(*this);
    });
    DesignPictureMenu();
    DesignExercisePanel();
    AddShortCut("Esc", On(StopLearnersProgram));
    AddShortCut("Ctrl+S", On(SaveCodeAs));
    AddShortCut("Ctrl+O", On(OpenCodeFile));
    AddShortCut("F1", [](TObject*) { OpenGuide(); });
    // On many keyboards plus and equals share a key, so zooming in works with Shift or without it.
    for (const char* keys : {"Ctrl++", "Ctrl+="})
        AddShortCut(keys, [this](TObject*) { ZoomTryIt(*this, 1); });
    AddShortCut("Ctrl+-", [this](TObject*) { ZoomTryIt(*this, -1); });
    AddShortCut("Ctrl+0", On(ResetTryItZoom));
    SetOnZoomWheel([this](int notches) { ZoomTryIt(*this, notches); });
    // Comes after all controls have been created and placed at their 100 % sizes, so the kept zoom
    // applies to every one of them.
    RestoreTryItZoom(*this);
    SetOnClose(On(CloseTryIt));
}

TTryItForm::~TTryItForm() {
    // Catches a change still waiting for KeepTimer. Without restored code the editor does not hold
    // the learner's work, and keeping it could replace the stored code.
    if (CodeRestored)
        KeepCode(*this); // tells a failure on the message line, which nobody reads any more
}

// The tab order runs from left to right, 1 to 6, between the editor at 0 and the variables at 7; a
// control added here means renumbering those after it.
void TTryItForm::DesignRunRow() {
    RunButton =
        NewButton(Own<TButton>(*this), 8, 90, "&Spustit", "Spustit program (F5, Ctrl+Enter)");
    RunButton->SetShortCut("F5");
    RunButton->SetShortCut("Ctrl+Return");
    RunButton->SetShortCut("Ctrl+Enter"); // the keypad's
    RunButton->SetOnClick(On(RunLearnersProgram));
    RunButton->SetTabOrder(1);
    StopButton = NewButton(Own<TButton>(*this), 104, 90, "Zastavit", "Zastavit program (Esc)");
    StopButton->SetOnClick(On(StopLearnersProgram));
    StopButton->SetTabOrder(2);
    StepButton =
        NewButton(Own<TButton>(*this), 200, 70, "Krok", "Provést další krok programu (F8)");
    StepButton->SetShortCut("F8");
    StepButton->SetOnClick(On(StepLearnersProgram));
    StepButton->SetTabOrder(3);
    SpeedLabel = Own<TLabel>(*this);
    SpeedLabel->SetBounds(278, kRowTop, 62, kTryItRowHeight);
    SpeedLabel->SetCaption("&Rychlost:");
    SpeedBox = Own<TComboBox>(*this);
    SpeedBox->SetBounds(340, kRowTop, 192, kTryItRowHeight);
    // A label cannot take the focus itself, so its access key, the R in "&Rychlost:", passes it to
    // the box.
    SpeedLabel->SetFocusControl(*SpeedBox);
    // The order must match the values of RunPace, because an item's index is that value cast to
    // int.
    SpeedBox->SetItems({"ihned", "příkaz kreslení za 10 ms", "po krocích (F8)"});
    SpeedBox->SetItemIndex(static_cast<int>(RunPace::AtOnce));
    SpeedBox->SetAccessibleName("Rychlost programu");
    SpeedBox->SetHint("Jak rychle program kreslí; po krocích ho posouvá klávesa F8");
    // Attached after the first item is selected, so building the row does not set off
    // ApplyRunPace.
    SpeedBox->SetOnChange(On(ApplyRunPace));
    SpeedBox->SetTabOrder(4);
    CleanButton = NewButton(Own<TButton>(*this), 540, 110, "Čistá plocha",
                            "Kreslit na bílou plochu s rámečkem, jakou připraví lekce 1");
    CleanButton->SetOnClick(On(StartFromCleanSurface));
    CleanButton->SetTabOrder(5);
    CourseButton = NewButton(Own<TButton>(*this), 656, 120, "Obrázek kurzu",
                             "Kreslit přes obrázek, který je právě v hlavním okně");
    CourseButton->SetOnClick(On(StartFromCoursePicture));
    CourseButton->SetTabOrder(6);
}

// The canvas's menu, as the course surface's; Ctrl+S and Ctrl+O belong to the code here.
void TTryItForm::DesignPictureMenu() {
    PictureMenu = Own<TPictureMenu>(*this, *Surface, "muj-graf.png");
    // The menu only reports what happened to the picture; these two handlers pass the news and
    // failures on together with the form. Both capture this, so they must not be called after the
    // form is gone.
    PictureMenu->OnKept = [this](const String& news) { TellTryItPictureKept(*this, news); };
    PictureMenu->OnSaveFailed = [this](const String& fileName, std::error_code reason) {
        TellTryItPictureSaveFailure(*this, fileName, reason);
    };
    CodeSaveDialog = Own<TSaveDialog>(*this);
    CodeSaveDialog->Title = "Uložit program";
    CodeSaveDialog->InitialDir = UserDocumentsFolder();
    // Only a suggested name, which the learner can change in the dialog.
    CodeSaveDialog->FileName = "muj-graf.cpp";
    CodeSaveDialog->Filter = "Program v C++ (*.cpp)";
    CodeSaveDialog->DefaultExt = "cpp";
    CodeOpenDialog = Own<TOpenDialog>(*this);
    CodeOpenDialog->Title = "Otevřít program";
    CodeOpenDialog->InitialDir = UserDocumentsFolder();
    CodeOpenDialog->Filter = "Program v C++ (*.cpp)";
}
