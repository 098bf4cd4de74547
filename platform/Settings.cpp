/*
 * Reads and writes numbers through a QSettings object made for each call, so a file chosen with
 * SetSettingsFile counts from the next call on.
 */
#include "Settings.h"

#include <QSettings>
#include <memory>

namespace {

String& ChosenFile() {
    static String file;
    return file;
}

std::unique_ptr<QSettings> Settings() {
    if (!ChosenFile().isEmpty())
        return std::make_unique<QSettings>(ChosenFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("kresleni-grafu"),
                                       QStringLiteral("nastaveni"));
}

} // namespace

std::optional<int> KeptSetting(const String& key) {
    bool isNumber = false;
    // A missing key gives an invalid QVariant and other text fails to convert; both leave isNumber
    // false.
    const int value = Settings()->value(key).toInt(&isNumber);
    return isNumber ? std::optional<int>(value) : std::nullopt;
}

void KeepSetting(const String& key, int value) {
    Settings()->setValue(key, value); // written when the settings object goes
}

void SetSettingsFile(const String& file) {
    ChosenFile() = file;
}
