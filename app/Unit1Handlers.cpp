// The main window's creation handler and event handlers: each works through Form1 and
// hands the work to the course.
#include "app/PictureCommands.h"
#include "controls/CourseControls.h"
#include "graph/CurveLessons.h"
#include "graph/ScaleLessons.h"
#include "graph/SurfaceLessons.h"
#include "lessons/LessonSequencer.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "marquee/CreditMarquee.h"
#include "window/Unit1.h"

void TForm1::FormCreate(TObject*) {
    Form1->SetWidth(800);
    Form1->SetHeight(600);
    Form1->Memo1->SetFontSize(10);
    StopLessonTimers();
    LessonState.LessonNumber = 0;
    LessonState.OriginX = 40;
    LessonState.OriginY = Form1->Image1->Height() / 2;
    LessonState.TimerInterval = 100;
    ApplyTimerInterval();
    LessonState.XAxisLength = 360;
    LessonState.XTickStep = 30;
    LessonState.YAxisRange = 400;
    LessonState.YTickStep = 20;
    Form1->SetCaption("Kreslení grafů");
    Form1->Button1->SetCaption("Spuštění výuky - kreslení grafů");
    ShowIntroText();
}

void TForm1::Button1Click(TObject*) {
    AdvanceLesson();
    ShowCourseProgress();
}
void TForm1::Timer1Timer(TObject*) {
    PrepareSurfaceTick();
}
void TForm1::Timer2Timer(TObject*) {
    DrawAxesTick();
}
void TForm1::Timer3Timer(TObject*) {
    DrawXScaleTick();
}
void TForm1::Timer4Timer(TObject*) {
    DrawYScaleTick();
}
void TForm1::Timer5Timer(TObject*) {
    PlotSineTick();
}
void TForm1::Timer6Timer(TObject*) {
    PlotCosineTick();
}
void TForm1::Timer11Timer(TObject*) {
    DrawCreditStep();
}
void TForm1::SavePicture1Click(TObject*) {
    SaveSurfacePicture();
}
void TForm1::CopyPicture1Click(TObject*) {
    CopySurfacePicture();
}
// With the picture there is something to keep.
void TForm1::Image1PictureCreated(TObject*) {
    Form1->SavePicture1->SetEnabled(true);
    Form1->CopyPicture1->SetEnabled(true);
}
void TForm1::PauseButtonClick(TObject*) {
    ToggleCoursePause();
}
void TForm1::StepButtonClick(TObject*) {
    StepCourse();
}
void TForm1::SpeedBoxChange(TObject*) {
    ApplyChosenSpeed();
}
void TForm1::FasterShortCut(TObject*) {
    FasterCourse();
}
void TForm1::SlowerShortCut(TObject*) {
    SlowerCourse();
}
