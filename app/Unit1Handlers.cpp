// The main window's creation handler and event handlers: each works through Form1 and
// hands the work to the course.
#include "app/TryItWindow.h"
#include "controls/CourseControls.h"
#include "controls/CourseHistory.h"
#include "controls/KeptChoices.h"
#include "controls/ProjectorView.h"
#include "graph/CurveLessons.h"
#include "graph/ScaleLessons.h"
#include "graph/SurfaceLessons.h"
#include "guide/GuideForm.h"
#include "lessons/LessonSequencer.h"
#include "lessons/LessonState.h"
#include "lessons/Narration.h"
#include "marquee/CreditMarquee.h"
#include "window/Unit1.h"

void TForm1::FormCreate(TObject*) {
    Form1->SetWidth(800);
    Form1->SetHeight(600);
    Form1->Memo1->SetFontSize(10);
    GiveLessonStateItsStartValues();
    // Copies LessonState, so it has to follow the line above and come before any lesson changes
    // the values; learners' programs start from this copy.
    NoteLessonStartValues();
    Form1->SetCaption("Kreslení grafů");
    ShowStartButton();
    ShowIntroText();
    ShowCourseProgress();
    RestoreCourseChoices(); // the zoom and the speed of the last start
}

// The press is noted before the lesson advances, and the progress and the timeline are shown after
// it, so that they tell of the lesson just begun.
void TForm1::Button1Click(TObject*) {
    NoteLessonPress();
    AdvanceLesson();
    ShowCourseProgress();
    ShowCourseTimeline();
}
// The step is done first and the course time noted after it, so the time noted takes in that step.
// The handlers of Timer2 to Timer6 keep the same order.
void TForm1::Timer1Timer(TObject*) {
    PrepareSurfaceTick();
    NoteCourseTime();
}
void TForm1::Timer2Timer(TObject*) {
    DrawAxesTick();
    NoteCourseTime();
}
void TForm1::Timer3Timer(TObject*) {
    DrawXScaleTick();
    NoteCourseTime();
}
void TForm1::Timer4Timer(TObject*) {
    DrawYScaleTick();
    NoteCourseTime();
}
void TForm1::Timer5Timer(TObject*) {
    PlotSineTick();
    NoteCourseTime();
}
void TForm1::Timer6Timer(TObject*) {
    PlotCosineTick();
    NoteCourseTime();
}
// The credit line is no part of the lessons, so no course time is noted here.
void TForm1::Timer11Timer(TObject*) {
    DrawCreditStep();
}
// With the picture there is something to keep.
void TForm1::Image1PictureChange(TObject*) {
    Form1->PictureMenu1->FollowPicture();
}
void TForm1::NoticeTimerTimer(TObject*) {
    EndCourseNotice();
}
// Serves both the strip's button and the menu item; the sender does not matter.
void TForm1::TryIt1Click(TObject*) {
    OpenTryItWindow();
}
void TForm1::PauseButtonClick(TObject*) {
    ToggleCoursePause();
}
void TForm1::StepButtonClick(TObject*) {
    StepCourse();
}
void TForm1::BackButtonClick(TObject*) {
    GoBack();
}
void TForm1::ForwardButtonClick(TObject*) {
    GoForward();
}
void TForm1::RestartButtonClick(TObject*) {
    RestartFromTheBeginning();
}
// A change only shows the moment chosen. Going on from there waits for the release, so a drag does
// not set the course going at every position it passes.
void TForm1::TimelineBarChange(TObject*) {
    ShowTimelineMoment();
}
void TForm1::TimelineBarRelease(TObject*) {
    GoOnFromTimelineMoment();
}
// The speed is applied before the choices are kept, so that what is kept is the new choice. The
// zoom and speed shortcuts and the wheel follow the same order.
void TForm1::SpeedBoxChange(TObject*) {
    ApplyChosenSpeed();
    KeepCourseChoices();
}
void TForm1::ZoomInShortCut(TObject*) {
    ZoomIn();
    KeepCourseChoices();
}
void TForm1::ZoomOutShortCut(TObject*) {
    ZoomOut();
    KeepCourseChoices();
}
void TForm1::ZoomResetShortCut(TObject*) {
    ResetZoom();
    KeepCourseChoices();
}
// Unlike the zoom and the speed, this makes no call to KeepCourseChoices.
void TForm1::FullScreenShortCut(TObject*) {
    ToggleFullScreen();
}
void TForm1::GuideShortCut(TObject*) {
    OpenGuide();
}
void TForm1::FormZoomWheel(int notches) {
    ZoomByWheel(notches);
    KeepCourseChoices();
}
void TForm1::FasterShortCut(TObject*) {
    FasterCourse();
    KeepCourseChoices();
}
void TForm1::SlowerShortCut(TObject*) {
    SlowerCourse();
    KeepCourseChoices();
}
