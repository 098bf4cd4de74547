/*
 * Joins what failed, the full native path and the reason, stripped of trailing dots, spaces and
 * control characters.
 */
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>

QString FileErrorMessage(const char* what, const QString& fileName, const QString& reason) {
    QString trimmed = reason;
    while (!trimmed.isEmpty() && (trimmed.back() == u'.' || trimmed.back() <= u' ' ||
                                  trimmed.back().category() == QChar::Other_Control))
        trimmed.chop(1);
    // One arg call fills all three places together, so a "%1" within a file name stays as it is.
    return QStringLiteral("%1 \"%2\". %3")
        .arg(QLatin1String(what), QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()),
             trimmed);
}
