#include "graph/CurvePoint.h"

#include <cmath>
#include <numbers>

CurvePoint ComputeCurvePoint(CurveFunction function, int step, int originX, int originY,
                             int yAxisRange) {
    CurvePoint point{};
    point.Angle = static_cast<double>(static_cast<long double>(step) *
                                      std::numbers::pi_v<long double> / 180.0L);
    const long double angle = point.Angle;
    const long double f = function == CurveFunction::Sine ? std::sin(angle) : std::cos(angle);
    const int amplitude = yAxisRange / 2; // whole pixels per unit
    point.CurveValue = static_cast<double>(f * static_cast<long double>(amplitude));
    point.X = originX + step;
    // nearbyint rounds in the current mode: to nearest, ties to even.
    point.Y = static_cast<int>(std::nearbyint(static_cast<long double>(originY) -
                                              static_cast<long double>(point.CurveValue)));
    return point;
}
