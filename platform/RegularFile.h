#pragma once

#include <QString>
#include <QtGlobal>

// A regular file open for reading: the one place where the platform asks the operating
// system for files. This build has the POSIX version (RegularFilePosix.cpp); a Windows
// build needs its own, opening with CreateFileW (read access, FILE_SHARE_READ,
// OPEN_EXISTING), refusing what GetFileType does not call FILE_TYPE_DISK, reading with
// ReadFile and describing errors with FormatMessageW.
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
    int descriptor_ = -1;
    qint64 size_ = 0;
};

// "<what> "<full path>". <reason>": the bare name resolved against the working directory,
// the reason without spaces, control characters and periods at its end.
QString FileErrorMessage(const char* what, const QString& fileName, const QString& reason);
