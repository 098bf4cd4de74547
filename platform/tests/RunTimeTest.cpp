/*
 * Checks the rounding, sine and cosine functions on long double values. One table of values and
 * expected integers feeds two tests, the first in the rounding mode it finds and the second under
 * three other modes, so both must give the same results.
 */
#include "RunTime.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

struct RoundCase {
    long double value;
    std::int64_t expected;
};

class RoundToEven : public testing::TestWithParam<RoundCase> {};

// Halves go to the even neighbour; anything nearer one side goes there.
TEST_P(RoundToEven, GivesTheNearestIntegerAndHalvesTheEvenOne) {
    EXPECT_EQ(Round(GetParam().value), GetParam().expected)
        << static_cast<double>(GetParam().value);
}

// The floating-point unit's rounding mode plays no part.
TEST_P(RoundToEven, IgnoresTheFloatingPointRoundingMode) {
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        EXPECT_EQ(Round(GetParam().value), GetParam().expected) << "mode " << mode;
    }
    // The mode belongs to the thread and would otherwise carry over into later tests.
    std::fesetround(FE_TONEAREST);
}

// Values beyond the 64-bit range stop at its nearer end, and NaN gives 0. In the curve's case 200
// sin(1 degree) is about 3.4905, which leaves 224.5095 and so rounds to 225, not to the even 224.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToEven,
    testing::Values(RoundCase{0.5L, 0}, RoundCase{1.5L, 2}, RoundCase{2.5L, 2}, RoundCase{3.5L, 4},
                    RoundCase{-0.5L, 0}, RoundCase{-1.5L, -2}, RoundCase{-2.5L, -2},
                    RoundCase{2.4999999L, 2}, RoundCase{2.5000001L, 3}, RoundCase{-2.5000001L, -3},
                    RoundCase{-0.0L, 0}, RoundCase{28.0L, 28},
                    // the curve's first point, 228 - 200 sin(1 degree), lies near 224.5
                    RoundCase{228.0L - 200.0L * std::sin(std::numbers::pi_v<long double> / 180),
                              225},
                    RoundCase{std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<std::int64_t>::max()},
                    RoundCase{-1e30L, std::numeric_limits<std::int64_t>::min()},
                    RoundCase{std::numeric_limits<long double>::quiet_NaN(), 0}));

TEST(SineAndCosine, CarryTheExtendedSignificand) {
    const long double angle = std::numbers::pi_v<long double> / 6;
    EXPECT_EQ(Sin(angle), std::sin(angle));
    EXPECT_EQ(Cos(angle), std::cos(angle));
    // The tolerance is finer than the spacing of doubles around 0.5, so the narrowed result has to
    // be exactly 0.5.
    EXPECT_NEAR(static_cast<double>(Sin(angle)), 0.5, 1e-18);
    EXPECT_EQ(Sin(0.0L), 0.0L);
    EXPECT_EQ(Cos(0.0L), 1.0L);
}

} // namespace
