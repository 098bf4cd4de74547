/*
 * Checks the texts that FloatToStr and IntToStr make of numbers. The decimal separator is passed
 * in through the format settings, so the cases do not depend on the machine's regional settings.
 */
#include "NumberFormat.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

struct FloatCase {
    long double value;
    char separator;
    const char* text;
};

class FloatToStr_ : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStr_, GeneralFormatWithTheRegionalSeparator) {
    TFormatSettings settings;
    settings.DecimalSeparator = QChar::fromLatin1(GetParam().separator);
    EXPECT_EQ(FloatToStr(GetParam().value, settings), QString::fromLatin1(GetParam().text));
}

// At most 15 significant digits appear, so a third ends after fifteen threes. The cases sit on
// both sides of the switch to an exponent: 0.0001 stays plain but 0.00001 becomes 1E-5, and
// 999999999999999 stays plain but 1e15 becomes 1E15.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStr_,
    testing::Values(FloatCase{-1.0L, ',', "-1"}, FloatCase{-180.0L / 200.0L, ',', "-0,9"},
                    FloatCase{-180.0L / 200.0L, '.', "-0.9"}, FloatCase{0.0L, ',', "0"},
                    FloatCase{20.0L / 200.0L, ',', "0,1"}, FloatCase{60.0L / 200.0L, '.', "0.3"},
                    FloatCase{1.0L, '.', "1"}, FloatCase{1.0L / 3.0L, ',', "0,333333333333333"},
                    FloatCase{123456.5L, ',', "123456,5"}, FloatCase{0.0001L, '.', "0.0001"},
                    FloatCase{0.00001L, '.', "1E-5"}, FloatCase{-2.5e-7L, ',', "-2,5E-7"},
                    FloatCase{1e15L, '.', "1E15"},
                    FloatCase{999999999999999.0L, '.', "999999999999999"}));

TEST(IntToStr_, PlainDecimalWithoutGrouping) {
    EXPECT_EQ(IntToStr(0), QStringLiteral("0"));
    EXPECT_EQ(IntToStr(360), QStringLiteral("360"));
    EXPECT_EQ(IntToStr(-12345678), QStringLiteral("-12345678"));
}

} // namespace
