/*
 * Draws the scale of an axis in two steps: all the marks at step 1, all the labels at step 2,
 * which also enables the button. Marks and labels take their positions from the same helper, so a
 * label stays with its mark. The loops count in LessonState.TickIndex itself, through a reference,
 * so each run changes the shared state.
 */
#include "graph/ScaleLessons.h"

#include "NumberFormat.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"
#include "lessons/LessonText.h"
#include "window/Unit1.h"

namespace {

int XMarkColumn(int index) {
    return LessonState.OriginX + LessonState.XTickStep * index;
}

// Mark ny div 2 lies on the x axis; mark 0 lowest, mark ny highest.
int YMarkRow(int index) {
    // With a range of 400, a step of 20 and the origin at row 228, ny is 20: mark 0 falls on row
    // 428, mark 10 on 228 and mark 20 on 28.
    const int ny = LessonState.YAxisRange / LessonState.YTickStep;
    return LessonState.OriginY - (index - ny / 2) * LessonState.YTickStep;
}

// The value a y mark stands for, in units of the curve's amplitude.
long double YLabelValue(int index) {
    const int unit = LessonState.YAxisRange / 2;
    // With the same numbers unit is 200, so index 3 gives (60 - 200) / 200 = -0.7. The casts keep
    // the division from being cut to a whole number.
    return static_cast<long double>(LessonState.YTickStep * index - unit) /
           static_cast<long double>(unit);
}

} // namespace

void DrawXScaleTick() {
    AdvanceLessonStep();
    // The step has already advanced, so if the text is missing, this tick's marks are skipped but
    // the labels still come at the next one.
    if (LessonState.LessonStep < 2)
        LoadLessonText(LessonFile::XMarks);
    const int nx = LessonState.XAxisLength / LessonState.XTickStep;
    const int originY = LessonState.OriginY;
    TCanvas* canvas = Form1->Image1->Canvas();
    int& i = LessonState.TickIndex;
    if (LessonState.LessonStep == 1) {
        for (i = 1; i <= nx; ++i) {
            canvas->MoveTo(XMarkColumn(i), originY - 2);
            // LineTo leaves out its end point, so with the origin at row 228 a mark covers rows
            // 226 to 229.
            canvas->LineTo(XMarkColumn(i), originY + 2);
            SurfaceContents.xMarks = true;
            SetLessonInterval(5000);
        }
        TellSurfaceContents();
    }
    if (LessonState.LessonStep == 2) {
        for (i = 0; i <= nx; ++i) {
            LoadLessonText(LessonFile::XLabels);
            const String label = IntToStr(LessonState.XTickStep * i);
            canvas->TextOut(XMarkColumn(i), originY + 5, label);
            if (i == 0)
                SurfaceContents.xLabels.first = label;
            SurfaceContents.xLabels.last = label; // the scale so far
            Form1->Button1->SetEnabled(true);
        }
        TellSurfaceContents();
    }
}

void DrawYScaleTick() {
    // Set at every tick; step 1 then raises it to 5000 for the pause before the labels, and from
    // step 2 on it stays at 200.
    SetLessonInterval(200);
    AdvanceLessonStep();
    if (LessonState.LessonStep < 2)
        LoadLessonText(LessonFile::YMarks);
    const int ny = LessonState.YAxisRange / LessonState.YTickStep;
    const int originX = LessonState.OriginX;
    TCanvas* canvas = Form1->Image1->Canvas();
    int& i = LessonState.TickIndex;
    if (LessonState.LessonStep == 1) {
        for (i = 0; i <= ny; ++i) {
            canvas->MoveTo(originX - 2, YMarkRow(i));
            canvas->LineTo(originX + 2, YMarkRow(i));
            SurfaceContents.yMarks = true;
            SetLessonInterval(5000);
        }
        TellSurfaceContents();
    }
    if (LessonState.LessonStep == 2) {
        for (i = 0; i <= ny; ++i) {
            LoadLessonText(LessonFile::YLabels);
            const String label = FloatToStr(YLabelValue(i));
            canvas->TextOut(originX - 25, YMarkRow(i) - 8, label);
            if (i == 0)
                SurfaceContents.yLabels.first = label;
            SurfaceContents.yLabels.last = label; // the scale so far
            Form1->Button1->SetEnabled(true);
        }
        TellSurfaceContents();
    }
}
