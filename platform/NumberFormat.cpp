#include "NumberFormat.h"

#include <QLocale>
#include <cstdio>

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
    // printf's %g chooses fixed or scientific by the same rule, and drops trailing zeros.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    QString text = QString::fromLatin1(buffer);
    text.replace(u'.', settings.DecimalSeparator);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    // "1e-05" becomes "1E-5", "1.5e+15" becomes "1.5E15".
    const int exponent = text.mid(e + 1).toInt();
    return text.left(e) + u'E' + QString::number(exponent);
}
