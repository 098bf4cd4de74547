#include "NumberFormat.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

TFormatSettings FormatSettings;

void LoadRegionalFormatSettings() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1)
        FormatSettings.DecimalSeparator = point.front();
}

QString IntToStr(int value) {
    return QString::number(value);
}

QString FloatToStr(long double value, const TFormatSettings& settings) {
    if (value == 0)
        value = 0; // a negative zero is zero, and has no sign
    // Nor has a NaN: which sign an operation gives it, C++ leaves to the compiler's code.
    if (std::isnan(value))
        value = std::numeric_limits<long double>::quiet_NaN();
    // The general format of std::to_chars is printf's %g in the "C" locale, whatever the
    // process's locale: fixed or scientific by the same rule, trailing zeros dropped.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    text.replace(u'.', settings.DecimalSeparator);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    // "1e-05" becomes "1E-5", "1.5e+15" becomes "1.5E15".
    const int exponent = text.mid(e + 1).toInt();
    return text.left(e) + u'E' + QString::number(exponent);
}
