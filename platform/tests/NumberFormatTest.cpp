/*
 * Checks how numbers become text and where the decimal separator comes from. The table of
 * FloatCase rows passes its own TFormatSettings to FloatToStr, so those results do not depend on
 * the machine's region. Two further tests change state shared by the whole process, the C numeric
 * locale and the global FormatSettings, and put it back or reset it so that later tests are not
 * affected.
 */
#include "NumberFormat.h"

#include "ApplicationOnVirtualClock.h"
#include "Printers.h"
#include "RowNames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct FloatCase {
    const char* name;
    long double value;
    // Converted as Latin-1, so one char is enough for the comma and the point used in the table.
    char separator;
    const char* text;
};

class FloatText : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, GeneralFormatWithTheRegionalSeparator) {
    TFormatSettings settings;
    settings.DecimalSeparator = QChar::fromLatin1(GetParam().separator);
    EXPECT_EQ(FloatToStr(GetParam().value, settings), QString::fromLatin1(GetParam().text));
}

// Fixed notation runs from 0.0001 up to fifteen integer digits; 0.00001 and 1e15 lie just outside
// and turn scientific. The exponent has no plus sign and no padding zeros. One third shows the
// limit of fifteen significant digits. Zero and not-a-number lose their sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatText,
    testing::Values(FloatCase{"minus_one", -1.0L, ',', "-1"},
                    FloatCase{"minus_nine_tenths_comma", -180.0L / 200.0L, ',', "-0,9"},
                    FloatCase{"minus_nine_tenths_point", -180.0L / 200.0L, '.', "-0.9"},
                    FloatCase{"zero", 0.0L, ',', "0"}, FloatCase{"negative_zero", -0.0L, ',', "0"},
                    FloatCase{"one_tenth", 20.0L / 200.0L, ',', "0,1"},
                    FloatCase{"three_tenths_point", 60.0L / 200.0L, '.', "0.3"},
                    FloatCase{"one", 1.0L, '.', "1"},
                    FloatCase{"fifteen_significant_digits", 1.0L / 3.0L, ',', "0,333333333333333"},
                    FloatCase{"integer_part", 123456.5L, ',', "123456,5"},
                    FloatCase{"smallest_fixed", 0.0001L, '.', "0.0001"},
                    FloatCase{"small_is_scientific", 0.00001L, '.', "1E-5"},
                    FloatCase{"negative_scientific", -2.5e-7L, ',', "-2,5E-7"},
                    FloatCase{"large_is_scientific", 1e15L, '.', "1E15"},
                    FloatCase{"largest_fixed", 999999999999999.0L, '.', "999999999999999"},
                    FloatCase{"not_a_number", std::numeric_limits<long double>::quiet_NaN(), '.',
                              "nan"},
                    FloatCase{"not_a_number_with_sign",
                              -std::numeric_limits<long double>::quiet_NaN(), '.', "nan"}),
    NameOfRow());

// The C library's numeric locale of the process, for the length of a test.
class CNumericLocale {
  public:
    // With a null name setlocale only reports the current locale. The text it points to may be
    // overwritten by the next call, so it is copied into saved_ before the locale is changed.
    explicit CNumericLocale(const char* name) : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        // A null result means the locale is not available and the old one stays in force. Set
        // tells the test so, and restoring in the destructor then changes nothing.
        set_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    // A copy would restore the locale a second time, at the end of its own life.
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;
    bool Set() const { return set_; }

  private:
    std::string saved_;
    bool set_ = false;
};

TEST(FloatTextLocale, TheCLibrarysCommaChangesNothing) {
    const CNumericLocale czech("cs_CZ.UTF-8");
    if (!czech.Set())
        GTEST_SKIP() << "cs_CZ.UTF-8 is not generated here (the test scripts generate it)";
    // With a Czech locale the C library prints a comma, so formatting that leaned on it would give
    // "-0,9" here. The second value checks the same for the mantissa of scientific notation.
    TFormatSettings point;
    point.DecimalSeparator = u'.';
    EXPECT_EQ(FloatToStr(-0.9L, point), QStringLiteral("-0.9"));
    EXPECT_EQ(FloatToStr(1.5e15L, point), QStringLiteral("1.5E15"));
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    EXPECT_EQ(FloatToStr(0.25L, comma), QStringLiteral("0,25"));
}

TEST(RegionalSettings, AreReadAgainWhenTheToolkitAnnouncesAChange) {
    ApplicationOnVirtualClock host;
    host.Application().Initialize();
    const QChar regional = FormatSettings.DecimalSeparator;
    EXPECT_EQ(QString(regional), QLocale::system().decimalPoint());

    // A mark that no region uses, so finding the regional separator afterwards proves that it was
    // read again.
    FormatSettings.DecimalSeparator = u'#';
    QEvent change(QEvent::LocaleChange);
    // Delivered directly to the application object and handled before the call returns, so no
    // event loop is needed.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(FormatSettings.DecimalSeparator, regional);
    // The settings are global and would otherwise carry this test's state into the next.
    FormatSettings = {};
}

TEST(IntegerText, PlainDecimalWithoutGrouping) {
    EXPECT_EQ(IntToStr(0), QStringLiteral("0"));
    EXPECT_EQ(IntToStr(360), QStringLiteral("360"));
    // Eight digits are enough for a thousands separator to show up, and the minus sign must stay
    // next to the first digit.
    EXPECT_EQ(IntToStr(-12345678), QStringLiteral("-12345678"));
}

} // namespace
