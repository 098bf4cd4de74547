/*
 * Turns Windows error numbers into texts for messages and into std::error_code values for
 * comparison.
 */
#include "SystemErrorWindows.h"

#include <cerrno>
#include <windows.h>

QString WindowsErrorDescription(unsigned long error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in the pointer
    // passed here, hence the cast and the LocalFree below. IGNORE_INSERTS leaves placeholders such
    // as %1 as they are, for no arguments are given.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr)
        return QStringLiteral("System error %1").arg(error);
    const QString description = QString::fromWCharArray(text, static_cast<qsizetype>(length));
    LocalFree(text);
    return description;
}

std::error_code WindowsErrorCode(unsigned long error) {
    // Several codes can share one meaning: a sharing violation and a denied access both compare
    // equal to std::errc::permission_denied.
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {EACCES, std::generic_category()};
    case ERROR_WRITE_PROTECT:
        return {EROFS, std::generic_category()};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {ENOSPC, std::generic_category()};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return {ENOENT, std::generic_category()};
    case ERROR_FILENAME_EXCED_RANGE:
        return {ENAMETOOLONG, std::generic_category()};
    default:
        return {static_cast<int>(error), std::system_category()};
    }
}
