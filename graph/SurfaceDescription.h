#pragma once

#include "StringType.h"

// What the lessons have drawn on the drawing surface, told to a screen reader in Czech as
// the surface's accessible description. Each lesson notes what it has drawn right after
// drawing it and tells the surface; the surface announces its description only when the
// text changes, so that a curve is told at whole steps, not at every point.

enum class SurfaceBackground { None, PaleYellowWithName, WhiteWithFrame };

// The first and the last label of an axis's scale; empty while it has none.
struct LabelRange {
    String first;
    String last;
};

struct CurveProgress {
    int points = 0;        // plotted so far
    int told = 0;          // plotted when the description last told of the curve
    int total = 0;         // the points that the whole curve has
    bool complete = false; // its last step has been plotted
};

struct TSurfaceContents {
    SurfaceBackground background = SurfaceBackground::None;
    bool xAxis = false;
    bool yAxis = false;
    bool xMarks = false;
    bool yMarks = false;
    LabelRange xLabels;
    LabelRange yLabels;
    CurveProgress sine;
    CurveProgress cosine;
};

// What is on the surface now. Empty at start; only the lessons change it.
extern TSurfaceContents SurfaceContents;

// The description of what `contents` shows, one sentence in Czech.
String SurfaceDescription(const TSurfaceContents& contents);

// Notes the point of `step` plotted; the description tells of the curve at its first
// point, at every quarter turn and at its last step, `lastStep`. Returns whether what it
// tells has changed, so that the other ticks need not build it anew.
bool NoteCurvePoint(CurveProgress& curve, int step, int lastStep);

// Gives Image1 the description of SurfaceContents (announced if it has changed).
void TellSurfaceContents();
