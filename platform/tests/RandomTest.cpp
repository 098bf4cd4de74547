#include "Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The program's own source, seeded from the clock, as it is back once a test that put a
// source of its own in its place has given it up: every draw lies in [0, bound), and
// enough draws give every value of that range.
class RealRandomSource : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        SetRandomSource([](int) { return -1; });
        SetRandomSource({});
    }
};

TEST_P(RealRandomSource, DrawsEveryValueFromZeroUpToTheBoundAndNothingElse) {
    const int bound = GetParam();
    std::vector<int> drawn(static_cast<std::size_t>(bound), 0);
    for (int draw = 0; draw < 200 * bound; ++draw) {
        const int value = Random(bound);
        ASSERT_GE(value, 0) << "draw " << draw;
        ASSERT_LT(value, bound) << "draw " << draw;
        ++drawn[static_cast<std::size_t>(value)];
    }
    for (int value = 0; value < bound; ++value)
        EXPECT_GT(drawn[static_cast<std::size_t>(value)], 0) << "never drawn: " << value;
}

// 256: the credit line's colour components.
INSTANTIATE_TEST_SUITE_P(Bounds, RealRandomSource, testing::Values(1, 2, 7, 256),
                         testing::PrintToStringParamName());

} // namespace
