/*
 * Clears the surface and draws the axes, each tick acting on the step that AdvanceLessonStep has
 * just reached. A change is noted in SurfaceContents only after it is drawn, so a step cut short
 * by a missing text is not described. Both lessons end by enabling Button1.
 */
#include "graph/SurfaceLessons.h"

#include "graph/SurfaceDescription.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"
#include "lessons/LessonText.h"
#include "lessons/Narration.h"
#include "window/Unit1.h"

namespace {

constexpr TColor kPaleYellow = 0x00E1FFFF;

void FillSurface(TColor color) {
    TCanvas* canvas = Form1->Image1->Canvas();
    canvas->Brush.Color = color;
    // Rectangle fills with the brush and outlines with the pen, so one call covers the old drawing
    // and renews the frame.
    canvas->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
}

} // namespace

void PrepareSurfaceTick() {
    ShowLesson1Text();
    AdvanceLessonStep();
    if (LessonState.LessonStep == 1) {
        FillSurface(kPaleYellow); // the first use of the canvas creates the picture
        Form1->Image1->Canvas()->TextOut(20, 20, "Image1");
        SurfaceContents.background = SurfaceBackground::PaleYellowWithName;
        TellSurfaceContents();
        SetLessonInterval(5000);
    }
    if (LessonState.LessonStep == 2) {
        FillSurface(clWhite);
        SurfaceContents.background = SurfaceBackground::WhiteWithFrame;
        TellSurfaceContents();
        Form1->Button1->SetEnabled(true);
    }
}

void DrawAxesTick() {
    SetLessonInterval(5000);
    LoadLessonText(LessonFile::AxesIntro);
    AdvanceLessonStep();
    const int originX = LessonState.OriginX, originY = LessonState.OriginY;
    // Steps 1 and 2 only show the introduction, which at 5000 ms a tick leaves time to read it.
    if (LessonState.LessonStep == 3) {
        LoadLessonText(LessonFile::XAxis);
        TCanvas* canvas = Form1->Image1->Canvas();
        canvas->MoveTo(originX - 2, originY);
        // The end point is not painted: with origin 40 and length 360 the line covers columns 38
        // to 402.
        canvas->LineTo(originX + LessonState.XAxisLength + 3, originY);
        SurfaceContents.xAxis = true;
        TellSurfaceContents();
    }
    if (LessonState.LessonStep == 4) {
        LoadLessonText(LessonFile::YAxis);
        TCanvas* canvas = Form1->Image1->Canvas();
        canvas->MoveTo(originX, 10);
        canvas->LineTo(originX, Form1->Image1->Height() - 10);
        SurfaceContents.yAxis = true;
        TellSurfaceContents();
        StopLessonTimers();
        Form1->Button1->SetEnabled(true);
    }
}
