#pragma once

#include "Button.h"
#include "ComboBox.h"
#include "Dialogs.h"
#include "Form.h"
#include "FormHost.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Menus.h"
#include "PictureMenu.h"
#include "Timer.h"
#include "TrackBar.h"

#include <array>

// The main window's declaration: all that the course code knows of the window. Its design
// (the constructor) is in app/Unit1Design.cpp, FormCreate and the handlers in
// app/Unit1Handlers.cpp, Form1 in Unit1.cpp.
//
// The main window: the drawing surface, the lesson button, ten lesson timers, the
// narration box and the marquee's timer; the surface's menu, which saves or copies its
// picture through the dialog that asks where to save it. Every handler works through Form1.
class TForm1 : public TForm {
  public:
    explicit TForm1(FormHost& host);

    TImage* Image1;
    TButton* Button1;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Timer5;
    TTimer* Timer6;
    TTimer* Timer7;
    TTimer* Timer8;
    TTimer* Timer9;
    TTimer* Timer10;
    TMemo* Memo1;
    TTimer* Timer11;
    TPictureMenu* PictureMenu1; // the surface's menu: save (Ctrl+S) and copy the picture
    TMenuItem* TryIt1;          // opens the window where the learner's own code draws (Ctrl+E)
    // The control strip below the surface: the pace of the lesson timers, which the
    // learner can pause, step and speed up or slow down; the credit line keeps the clock's.
    TimePace* CoursePace;
    TButton* PauseButton;
    TButton* StepButton;
    TButton* BackButton;
    TButton* ForwardButton;
    TButton* RestartButton; // in Forward's place once the course is over
    TLabel* SpeedLabel;
    TComboBox* SpeedBox;
    TLabel* LessonLabel;
    TLabel* VariablesLabel; // the running lesson's variables, while the course is paused
    TTrackBar* TimelineBar;
    TButton* TryItButton;
    TTimer* NoticeTimer; // takes a notice off the strip after a few seconds, on the clock

    void Button1Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void Timer4Timer(TObject* Sender);
    void Timer5Timer(TObject* Sender);
    void Timer6Timer(TObject* Sender);
    void Timer11Timer(TObject* Sender);
    void Image1PictureChange(TObject* Sender);
    void NoticeTimerTimer(TObject* Sender);
    void TryIt1Click(TObject* Sender);
    void PauseButtonClick(TObject* Sender);
    void StepButtonClick(TObject* Sender);
    void BackButtonClick(TObject* Sender);
    void ForwardButtonClick(TObject* Sender);
    void RestartButtonClick(TObject* Sender);
    void SpeedBoxChange(TObject* Sender);
    void TimelineBarChange(TObject* Sender);
    void TimelineBarRelease(TObject* Sender);
    void FasterShortCut(TObject* Sender);
    void SlowerShortCut(TObject* Sender);
    void ZoomInShortCut(TObject* Sender);
    void ZoomOutShortCut(TObject* Sender);
    void ZoomResetShortCut(TObject* Sender);
    void FullScreenShortCut(TObject* Sender);
    void GuideShortCut(TObject* Sender);
    void FormZoomWheel(int notches);

  private:
    void DesignControlStrip();

  public:
    // Timer1 ... Timer10: timer N paces lesson N.
    std::array<TTimer*, 10> LessonTimers() const {
        return {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10};
    }
};

// The one main window, set by the start-up before any handler runs.
extern TForm1* Form1;
