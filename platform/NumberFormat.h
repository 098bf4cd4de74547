#pragma once

#include <QChar>
#include <QString>

// Number texts of the lessons.
struct TFormatSettings {
    QChar DecimalSeparator = u'.';
};

// The process-wide settings: the separator of the user's regional settings.
extern TFormatSettings FormatSettings;
// Reads the user's regional settings into FormatSettings: at start-up, and again whenever
// the toolkit announces a change of them (TApplication watches for it).
void LoadRegionalFormatSettings();

// Plain decimal: digits, a leading "-" for negatives, no grouping.
QString IntToStr(int value);

// The general format: 15 significant digits, trailing zeros dropped, the decimal
// separator of `settings`; scientific notation ("1E-5", "1,5E15") below 0.0001 in
// magnitude or from 10^15 up; zero, negative zero too, is "0". The C library's locale plays
// no part.
QString FloatToStr(long double value, const TFormatSettings& settings = FormatSettings);
