#pragma once

#include "Button.h"
#include "Clock.h"
#include "CodeEditor.h"
#include "ComboBox.h"
#include "Dialogs.h"
#include "Form.h"
#include "FormHost.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "LocalTime.h"
#include "Menus.h"
#include "PictureMenu.h"
#include "TextBrowser.h"
#include "Timer.h"
#include "exercises/ExerciseSet.h"
#include "interpreter/Interpreter.h"

#include <functional>
#include <memory>
#include <optional>

struct ExerciseWork;

// The window's client area as designed.
inline constexpr int kTryItClientWidth = 1000, kTryItClientHeight = 690;
// The height of a row of buttons, boxes and labels.
inline constexpr int kTryItRowHeight = 28;

// The window where the learner's own code draws: a canvas of the course surface's size on
// the left, the code on the right with the variables below it, the run's controls and a line for
// messages below, and under them the exercises: the list and the task on the left, the check's
// buttons on the right. Its design is in TryItDesign.cpp and ExerciseDesign.cpp, the running in
// TryItRun.cpp, the files in TryItFiles.cpp, the exercises in ExercisePanel.cpp.
class TTryItForm : public TForm {
  public:
    explicit TTryItForm(FormHost& host);
    // The program ends: what the editor holds is kept, as when the window closes.
    ~TTryItForm() override;

    TImage* Surface;
    TCodeEditor* Editor;
    // Below the code: the program's variables in scope, each as "type name = value", while
    // the run is stepped or has stopped; empty while it runs by itself.
    TListBox* VariablesList;
    TButton* RunButton;
    TButton* StopButton;
    TButton* StepButton;
    TLabel* SpeedLabel;
    TComboBox* SpeedBox;
    TButton* CleanButton;
    TButton* CourseButton;
    TLabel* MessageLabel;
    TTimer* RunTimer;          // the run's next steps, every 10 ms while it runs by itself
    TTimer* KeepTimer;         // keeps the code a moment after the last change
    TPictureMenu* PictureMenu; // the canvas's: save and copy the picture
    TSaveDialog* CodeSaveDialog;
    TOpenDialog* CodeOpenDialog;

    // Given by whoever opens the window, before it first opens: the variables around the
    // program, where the code is kept between sessions, and the course's picture now
    // (nullptr while the course has made none).
    ProgramSetting Setting;
    String KeptCodeFile;
    std::function<const TBitmap*()> CoursePicture;
    // What the course's surface tells a screen reader now.
    std::function<String()> CoursePictureDescription;

    // The run: the picture every run starts from, the program checked, and its machine.
    std::unique_ptr<TBitmap> StartingPicture;
    String StartingDescription; // what the canvas tells a screen reader of that picture
    std::unique_ptr<CheckedProgram> Checked;
    std::unique_ptr<Machine> Running;
    RunLimits Limits; // how far a run may go: the interpreter's own bounds
    // The clock that a tick's slice of the run is timed on: the processor's steady clock, or
    // the tests' own.
    std::function<Clock::Time()> SliceClock;
    bool CodeRestored = false;

    // The exercises, below: free drawing first, then each exercise of the set.
    TLabel* ExerciseLabel;
    TComboBox* ExerciseBox;
    TTextBrowser* TaskView;
    TButton* CheckButton; // F6
    TButton* RestartExerciseButton;
    TButton* DifferencesButton; // down: the differences marked; up: the learner's picture alone
    TButton* TargetButton;      // down: the target shown faintly under the learner's drawing
    TButton* CopyResultButton;
    TButton* SaveProgressButton;
    TButton* OpenSetButton;
    TSaveDialog* ProgressDialog;
    TOpenDialog* ExerciseSetDialog;
    // Given by whoever opens the window: the folder of the built-in exercises, the course's
    // pictures after each lesson, which exercises start from, and the calendar's time now.
    String ExercisesFolder;
    CoursePictures CoursePictureAfter;
    std::function<LocalMoment()> Calendar = LocalNow;
    std::unique_ptr<ExerciseWork> Exercises;
    // Set while the exercise's code is in the editor: where it is kept, and the code it starts
    // with; empty for free drawing, whose code is kept in KeptCodeFile.
    String ExerciseCodeFile;
    String ExerciseStartCode;
    bool Checking = false; // the run is a check, which runs at once whatever the speed chosen
    // Told when a run has ended, however it ended; when the window first opens (the code to
    // put back); and at each opening (the picture that runs start from).
    std::function<void()> OnRunEnd;
    std::function<void()> OnFirstOpening;
    std::function<void()> OnOpening;

    // A message on the line below the run's controls, in place of the one before.
    void Say(const String& message) { MessageLabel->SetCaption(message); }

  private:
    // An event handler that runs handler(*this).
    template <class Handler> TNotifyEvent On(Handler handler) {
        return [this, handler](TObject*) { handler(*this); };
    }
    void DesignRunRow();
    void DesignPictureMenu();
    void DesignExercisePanel();
};

// The one try-it window, made the first time the learner opens it.
extern TTryItForm* TryItForm;
