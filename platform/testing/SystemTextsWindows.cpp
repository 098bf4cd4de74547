/*
 * Takes the reason from Windows' own error description and turns a path's slashes into
 * backslashes.
 */
#include "SystemErrorWindows.h"
#include "SystemTexts.h"

#include <QDir>
#include <windows.h>

QString MissingFileReason() {
    // Trimmed first, as white space at the end would hide the period from the loop below.
    QString reason = WindowsErrorDescription(ERROR_FILE_NOT_FOUND).trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

QString SystemPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}
