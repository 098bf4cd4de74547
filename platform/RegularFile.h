#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

// A regular file open for reading: the one place where the platform asks the operating
// system for files. The build picks the system's version: RegularFilePosix.cpp, or
// RegularFileWindows.cpp, which opens with CreateFileW (read access, FILE_SHARE_READ, so
// that a file another program holds open for writing cannot be read), refuses what
// GetFileType does not call FILE_TYPE_DISK and describes errors with FormatMessageW, in
// the system's language.
class RegularFile {
  public:
    // Opens the file by a name resolved against the working directory, without waiting
    // (a FIFO under the name cannot hold the program up). Fails with EFOpenError
    // ("Cannot open file "<full path>". <reason>") when it cannot be opened or is no
    // regular file (a directory, a FIFO, a device).
    explicit RegularFile(const QString& fileName);
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when the file was opened; it may grow or shrink while it is read.
    qint64 Size() const { return size_; }
    // Reads up to `max` bytes; 0 at the end of the file. Fails with an Exception
    // ("Cannot read file "<full path>". <reason>") when the system reports an error.
    qsizetype ReadSome(char* buffer, qsizetype max);

  private:
    QString fileName_;
    std::intptr_t handle_ = -1; // a file descriptor, or a Windows HANDLE
    qint64 size_ = 0;
};

// "<what> "<full path>". <reason>": the bare name resolved against the working directory,
// the reason without spaces, control characters and periods at its end.
QString FileErrorMessage(const char* what, const QString& fileName, const QString& reason);
