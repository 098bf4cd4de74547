// Cases whose code sees <cmath> and no <math.h>: outside std, floor and the like are the C
// functions of double, and abs is the C function of int. Their conversions are the point,
// so the compiler's warnings about them are off in this file.
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wfloat-conversion"

#include "CompiledCases.h"
#include "RunTime.h"

#include <cmath>
#include <type_traits>

static_assert(std::is_same_v<decltype(floor(1.0L)), double>);
static_assert(std::is_same_v<decltype(abs(1.0)), int>);

// NOLINTBEGIN(bugprone-integer-division): whole-number division is the point
const Case kCmathOnlyCases[] = {
    CASE(D = floor(Cos(0) - 1e-18)),
    CASE(D = ceil(Cos(0) + 1e-18)),
    CASE(D = std::floor(Cos(0) - 1e-18)),
    CASE(D = (pow(Cos(Y), 3) - 1) * 1e17),
    CASE(D = (std::pow(Cos(Y), 3) - 1) * 1e17),
    CASE(D = fabs(Sin(-X)) * 1e17),
    CASE(D = abs(-X)),
    CASE(I = abs(A * 0.5)),
    CASE(D = abs(Round(-3.2)) / 2),
    CASE(D = std::abs(-X)),
    CASE(D = std::abs(Round(-3.2)) / 2),
    CASE(D = std::lrint(Cos(0) / 2 + 1e-18)),
};
// NOLINTEND(bugprone-integer-division)

const int kCmathOnlyCaseCount = sizeof(kCmathOnlyCases) / sizeof(kCmathOnlyCases[0]);
