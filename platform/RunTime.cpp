/*
 * Sine, cosine and rounding in long double; Round settles NaN and out-of-range values before its
 * cast, which is undefined for them.
 */
#include "RunTime.h"

#include <cmath>
#include <limits>

long double Sin(long double x) {
    return std::sin(x);
}

long double Cos(long double x) {
    return std::cos(x);
}

std::int64_t Round(long double x) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<long double>(Limits::max()))
        return Limits::max();
    if (x <= static_cast<long double>(Limits::min()))
        return Limits::min();
    const long double whole = std::floor(x);
    const long double fraction = x - whole;
    auto result = static_cast<std::int64_t>(whole);
    // For -2.5 the floor is -3 and the fraction 0.5; -3 is odd, so the result is -2.
    if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0))
        ++result;
    return result;
}
