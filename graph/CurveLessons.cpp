/*
 * Plots a curve one pixel per tick, with LessonState.LessonStep as the angle in degrees. Both
 * entry points hand their function, text, colour and progress record to one shared tick, which
 * computes the point, paints it and retells the surface only when NoteCurvePoint asks for it.
 */
#include "graph/CurveLessons.h"

#include "StringType.h"
#include "graph/CurvePoint.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"
#include "lessons/LessonText.h"
#include "window/Unit1.h"

namespace {

constexpr int kFullTurn = 360;

void PlotCurveTick(CurveFunction function, const String& narrationFile, TColor color,
                   CurveProgress& progress) {
    SetLessonInterval(5);
    AdvanceLessonStep();
    if (LessonState.LessonStep < 2)
        LoadLessonText(narrationFile);
    if (LessonState.LessonStep < kFullTurn) {
        const CurvePoint point =
            ComputeCurvePoint(function, LessonState.LessonStep, LessonState.OriginX,
                              LessonState.OriginY, LessonState.YAxisRange);
        LessonState.Angle = point.Angle;
        LessonState.CurveValue = point.CurveValue;
        Form1->Image1->Canvas()->SetPixel(point.X, point.Y, color);
        if (NoteCurvePoint(progress, LessonState.LessonStep, kFullTurn - 1))
            TellSurfaceContents();
    }
    // Steps 1 to 359 plot a point; step 360 only gives the button back, one tick after the curve
    // is complete.
    if (LessonState.LessonStep == kFullTurn)
        Form1->Button1->SetEnabled(true);
}

} // namespace

void PlotSineTick() {
    PlotCurveTick(CurveFunction::Sine, LessonFile::Sine, clRed, SurfaceContents.sine);
}

void PlotCosineTick() {
    PlotCurveTick(CurveFunction::Cosine, LessonFile::Cosine, clBlue, SurfaceContents.cosine);
}
