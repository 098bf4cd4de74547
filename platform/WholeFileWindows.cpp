#include "Exceptions.h"
#include "RegularFile.h"
#include "SystemErrorWindows.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <windows.h>

namespace {

const wchar_t* Wide(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

[[noreturn]] void ThrowCreateError(const QString& fileName, DWORD error) {
    std::error_code code = WindowsErrorCode(error);
    // Windows refuses a file in a folder's place as "access denied", as it refuses a folder
    // that takes no files; what the program tells the user differs.
    const DWORD attributes = GetFileAttributesW(Wide(QDir::toNativeSeparators(fileName)));
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        code = std::make_error_code(std::errc::is_a_directory);
    throw EFCreateError(
        FileErrorMessage("Cannot create file", fileName, WindowsErrorDescription(error)), code);
}

// A name for the new file in the target's folder that no other file has: the target's
// name with the process and a counter after it.
QString NewFileBeside(const QString& target) {
    static std::atomic<unsigned> counter{0};
    const QFileInfo info(target);
    const QString name = QStringLiteral(".%1.%2-%3.part")
                             .arg(info.fileName())
                             .arg(GetCurrentProcessId())
                             .arg(counter.fetch_add(1));
    return QDir::toNativeSeparators(info.dir().filePath(name));
}

// Writes everything and flushes it to the device, or gives the error that stopped it.
DWORD WriteAll(HANDLE file, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, next, chunk, &written, nullptr))
            return GetLastError();
        next += written;
        left -= written;
    }
    return FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
}

} // namespace

void WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    const QString target = QDir::toNativeSeparators(fileName);
    const QString part = NewFileBeside(fileName);
    const HANDLE file = CreateFileW(Wide(part), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ThrowCreateError(fileName, GetLastError());
    DWORD error = WriteAll(file, bytes);
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    // The part file is hidden while it is written; the file under the target's name is not.
    if (error == ERROR_SUCCESS && !SetFileAttributesW(Wide(part), FILE_ATTRIBUTE_NORMAL))
        error = GetLastError();
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(Wide(part), Wide(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(Wide(part));
        ThrowCreateError(fileName, error);
    }
}
