#pragma once

// One point of a function curve: one degree per pixel across, YAxisRange div 2 pixels
// per unit upwards from the x axis.
struct CurvePoint {
    double Angle;      // radians
    double CurveValue; // the function's value scaled to pixels
    int X;
    int Y;
};

enum class CurveFunction { Sine, Cosine };

// The arithmetic is carried with a 64-bit significand (long double) and rounded to
// nearest, ties to even; Angle and CurveValue are stored as doubles between the steps.
CurvePoint ComputeCurvePoint(CurveFunction function, int step, int originX, int originY,
                             int yAxisRange);
