/*
 * Takes the reason from strerror for ENOENT and leaves paths as they are.
 */
#include "SystemTexts.h"

#include <cerrno>
#include <cstring>

QString MissingFileReason() {
    return QString::fromLocal8Bit(std::strerror(ENOENT));
}

QString SystemPath(const QString& path) {
    return path;
}
