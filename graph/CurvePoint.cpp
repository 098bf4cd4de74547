#include "graph/CurvePoint.h"

#include "RunTime.h"

#include <numbers>

CurvePoint ComputeCurvePoint(CurveFunction function, int step, int originX, int originY,
                             int yAxisRange) {
    CurvePoint point{};
    point.Angle = static_cast<double>(static_cast<long double>(step) *
                                      std::numbers::pi_v<long double> / 180.0L);
    const long double angle = point.Angle;
    const long double f = function == CurveFunction::Sine ? Sin(angle) : Cos(angle);
    const int amplitude = yAxisRange / 2; // whole pixels per unit
    point.CurveValue = static_cast<double>(f * static_cast<long double>(amplitude));
    point.X = originX + step;
    // The run-time's Round: to nearest, ties to even, whatever the FPU's rounding mode; its
    // low 32 bits are the row.
    point.Y = static_cast<int>(
        Round(static_cast<long double>(originY) - static_cast<long double>(point.CurveValue)));
    return point;
}
