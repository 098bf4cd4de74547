// The try-it window's exercise band, below the run's row and the message line: on the left the
// list and the task, as wide as the canvas and most of the code, on the right the check's
// buttons in pairs, and at the foot of them the button that opens a teacher's set.
#include "tryit/ExercisePanel.h"
#include "tryit/TryItForm.h"

namespace {

// The band starts below the message line, which ends at 523, and fills the window's width.
constexpr int kTop = 531, kBottom = kTryItClientHeight - 8;
// Rows repeat after a row's height and a 6-pixel gap, so row 2 starts at 531 + 2 * kRowStep.
constexpr int kRowStep = kTryItRowHeight + 6;
constexpr int kHalf = 122, kButtonsWidth = 2 * kHalf + 6;
// Worked back from the window's right edge: the pairs are 2 * 122 + 6 = 250 wide, so they start
// 258 pixels before the edge, and the right-hand button ends 8 pixels short of it.
constexpr int kButtonsLeft = kTryItClientWidth - 8 - kButtonsWidth,
              kRight = kButtonsLeft + kHalf + 6;
// The task's width is the client width less 274, which leaves 8 pixels between it and the buttons.
constexpr int kLeft = 8, kLabelWidth = 52, kTaskWidth = kButtonsLeft - 8 - kLeft;
constexpr int kTaskTop = kTop + kRowStep;

// Sets up a half-width button in the given row and returns it, so that the caller can add its
// handler and tab order. The accessible name comes from a copy of the caption without the mnemonic
// marker: "&Zkontrolovat" becomes "Zkontrolovat".
TButton* Place(TButton* button, int left, int row, const char* caption, const char* hint) {
    button->SetBounds(left, kTop + row * kRowStep, kHalf, kTryItRowHeight);
    button->SetCaption(caption);
    button->SetAccessibleName(String(caption).remove('&'));
    button->SetHint(hint);
    return button;
}

} // namespace

// Tab orders run on from 8 to 16 in reading order: the list, the task, then the buttons row by
// row. A control added in between needs the later numbers moved up.
void TTryItForm::DesignExercisePanel() {
    ExerciseLabel = Own<TLabel>(*this);
    ExerciseLabel->SetBounds(kLeft, kTop, kLabelWidth, kTryItRowHeight);
    ExerciseLabel->SetCaption("Ú&loha:");
    ExerciseBox = Own<TComboBox>(*this);
    ExerciseBox->SetBounds(kLeft + kLabelWidth, kTop, kTaskWidth - kLabelWidth, kTryItRowHeight);
    // A label takes no input itself, so its mnemonic, the l in "Ú&loha", has to lead to the list.
    ExerciseLabel->SetFocusControl(*ExerciseBox);
    ExerciseBox->SetItems({"Volné kreslení"});
    // Index 0 is free drawing. It is chosen before the change handler is attached, so this first
    // choice does not reach ChooseExercise while Exercises is still unset.
    ExerciseBox->SetItemIndex(0);
    ExerciseBox->SetAccessibleName("Úloha");
    ExerciseBox->SetHint("Volné kreslení, nebo úloha, kterou program sám zkontroluje (F6)");
    ExerciseBox->SetOnChange([this](TObject*) { ChooseExercise(*this, ExerciseBox->ItemIndex()); });
    ExerciseBox->SetTabOrder(8);
    TaskView = Own<TTextBrowser>(*this);
    // Takes all the height left under the list, down to kBottom, where the button for opening a
    // set ends too.
    TaskView->SetBounds(kLeft, kTaskTop, kTaskWidth, kBottom - kTaskTop);
    TaskView->SetAccessibleName("Zadání úlohy");
    TaskView->SetTabOrder(9);

    CheckButton = Place(Own<TButton>(*this), kButtonsLeft, 0, "&Zkontrolovat",
                        "Spustit program od výchozího obrázku úlohy a porovnat ho se zadáním (F6)");
    CheckButton->SetShortCut("F6");
    CheckButton->SetOnClick(On(CheckExercise));
    CheckButton->SetTabOrder(10);
    RestartExerciseButton =
        Place(Own<TButton>(*this), kRight, 0, "Začít znovu", "Vrátit do editoru výchozí kód úlohy");
    RestartExerciseButton->SetOnClick(On(RestartExercise));
    RestartExerciseButton->SetTabOrder(11);
    DifferencesButton =
        Place(Own<TButton>(*this), kButtonsLeft, 1, "Vyznačit rozdíly",
              "Zapnuto: rozdíly od zadání jsou purpurové; vypnuto: jen váš obrázek");
    // Differences start switched on and the target below starts switched off; both states are set
    // before the click handlers are attached.
    DifferencesButton->SetDown(true);
    DifferencesButton->SetOnClick(On(ToggleDifferences));
    DifferencesButton->SetTabOrder(12);
    TargetButton = Place(Own<TButton>(*this), kRight, 1, "Ukázat předlohu",
                         "Slabě ukázat pod vaší kresbou, co má úloha nakreslit");
    TargetButton->SetDown(false);
    TargetButton->SetOnClick(On(ToggleTarget));
    TargetButton->SetTabOrder(13);
    CopyResultButton = Place(Own<TButton>(*this), kButtonsLeft, 2, "Kopírovat výsledek",
                             "Zkopírovat výsledek úlohy jako řádek textu, třeba pro učitele");
    CopyResultButton->SetOnClick(On(CopyCheckResult));
    CopyResultButton->SetTabOrder(14);
    SaveProgressButton = Place(Own<TButton>(*this), kRight, 2, "Uložit postup…",
                               "Uložit do textového souboru, které úlohy jsou vyřešené a kdy");
    SaveProgressButton->SetOnClick(On(SaveExerciseProgress));
    SaveProgressButton->SetTabOrder(15);
    OpenSetButton =
        Place(Own<TButton>(*this), kButtonsLeft, 3, "Otevřít sadu úloh…",
              "Otevřít složku s úlohami od učitele: vyberte v ní kterýkoli soubor úlohy");
    // Replaces the bounds that Place gave for row 3: this button spans both halves and sits at the
    // band's foot, whatever the row height.
    OpenSetButton->SetBounds(kButtonsLeft, kBottom - kTryItRowHeight, kButtonsWidth,
                             kTryItRowHeight);
    OpenSetButton->SetOnClick(On(OpenExerciseSet));
    OpenSetButton->SetTabOrder(16);

    ProgressDialog = Own<TSaveDialog>(*this);
    ProgressDialog->Title = "Uložit postup v úlohách";
    ProgressDialog->InitialDir = UserDocumentsFolder();
    ProgressDialog->FileName = "postup-v-ulohach.txt";
    ProgressDialog->Filter = "Text (*.txt)";
    ProgressDialog->DefaultExt = "txt";
    ExerciseSetDialog = Own<TOpenDialog>(*this);
    ExerciseSetDialog->Title = "Otevřít sadu úloh: vyberte kterýkoli soubor úlohy ve složce";
    ExerciseSetDialog->InitialDir = UserDocumentsFolder();
    ExerciseSetDialog->Filter = "Úlohy (*.txt)";
    // Created before the hooks below are set, so the exercise state exists by the time one of them
    // can run. The hooks capture this form and must not be called after it is gone.
    Exercises = std::make_unique<ExerciseWork>();
    OnRunEnd = [this] { ExerciseRunEnded(*this); };
    OnFirstOpening = [this] { StartExercises(*this); };
    OnOpening = [this] { ShowChosenStart(*this); };
}
