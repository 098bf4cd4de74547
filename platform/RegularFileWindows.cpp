/*
 * The Windows side of RegularFile, over a file HANDLE kept as an integer. The constructor stores
 * the handle only once type and size are known; before that a failure closes it by hand, since a
 * constructor that throws runs no destructor.
 */
#include "Exceptions.h"
#include "RegularFile.h"
#include "SystemErrorWindows.h"

#include <QDir>
#include <windows.h>

namespace {

[[noreturn]] void ThrowOpenError(const QString& fileName, const QString& reason) {
    throw EFOpenError(FileErrorMessage("Cannot open file", fileName, reason));
}

HANDLE HandleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

RegularFile::RegularFile(const QString& fileName) : fileName_(fileName) {
    const QString path = QDir::toNativeSeparators(fileName);
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ, FILE_SHARE_READ,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ThrowOpenError(fileName, WindowsErrorDescription(GetLastError()));
    LARGE_INTEGER size{};
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    if (!disk || !GetFileSizeEx(file, &size)) {
        // Taken before CloseHandle, which may change the last error. A handle that is not a disk
        // file has no error code, and gets a fixed text instead.
        const DWORD error = disk ? GetLastError() : 0;
        CloseHandle(file);
        ThrowOpenError(fileName, disk ? WindowsErrorDescription(error)
                                      : QStringLiteral("Not a regular file"));
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    size_ = size.QuadPart;
}

RegularFile::~RegularFile() {
    CloseHandle(HandleOf(handle_));
}

qsizetype RegularFile::ReadSome(char* buffer, qsizetype max) {
    DWORD got = 0;
    // ReadFile counts in 32 bits, so one call asks for at most 2^30 bytes; a larger request comes
    // back short, as ReadSome allows.
    const auto wanted = static_cast<DWORD>(std::min<qsizetype>(max, 1 << 30));
    if (!ReadFile(HandleOf(handle_), buffer, wanted, &got, nullptr))
        throw Exception(FileErrorMessage("Cannot read file", fileName_,
                                         WindowsErrorDescription(GetLastError())));
    return static_cast<qsizetype>(got);
}
