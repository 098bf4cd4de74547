#include "graph/ScaleLessons.h"

#include "NumberFormat.h"
#include "app/Unit1.h"
#include "lessons/LessonFiles.h"
#include "lessons/LessonState.h"
#include "lessons/LessonText.h"

namespace {

int XMarkColumn(int index) {
    return LessonState.OriginX + LessonState.XTickStep * index;
}

// Mark ny div 2 lies on the x axis; mark 0 lowest, mark ny highest.
int YMarkRow(int index) {
    const int ny = LessonState.YAxisRange / LessonState.YTickStep;
    return LessonState.OriginY - (index - ny / 2) * LessonState.YTickStep;
}

// The value a y mark stands for, in units of the curve's amplitude.
long double YLabelValue(int index) {
    const int unit = LessonState.YAxisRange / 2;
    return static_cast<long double>(LessonState.YTickStep * index - unit) /
           static_cast<long double>(unit);
}

} // namespace

void DrawXScaleTick() {
    AdvanceLessonStep();
    if (LessonState.LessonStep < 2)
        LoadLessonText(LessonFile::XMarks);
    const int nx = LessonState.XAxisLength / LessonState.XTickStep;
    const int originY = LessonState.OriginY;
    TCanvas* canvas = Form1->Image1->Canvas();
    int& i = LessonState.TickIndex;
    if (LessonState.LessonStep == 1) {
        for (i = 1; i <= nx; ++i) {
            canvas->MoveTo(XMarkColumn(i), originY - 2);
            canvas->LineTo(XMarkColumn(i), originY + 2);
            SetLessonInterval(5000);
        }
    }
    if (LessonState.LessonStep == 2) {
        for (i = 0; i <= nx; ++i) {
            LoadLessonText(LessonFile::XLabels);
            canvas->TextOut(XMarkColumn(i), originY + 5, IntToStr(LessonState.XTickStep * i));
            Form1->Button1->SetEnabled(true);
        }
    }
}

void DrawYScaleTick() {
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
            SetLessonInterval(5000);
        }
    }
    if (LessonState.LessonStep == 2) {
        for (i = 0; i <= ny; ++i) {
            LoadLessonText(LessonFile::YLabels);
            canvas->TextOut(originX - 25, YMarkRow(i) - 8, FloatToStr(YLabelValue(i)));
            Form1->Button1->SetEnabled(true);
        }
    }
}
