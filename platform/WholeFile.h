#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole content of a file, by a name resolved against the working
// directory: into a new file beside it first, which then takes the name, so that a write
// that fails (no permission, a full disk) leaves a file already under that name as it was
// and no new file behind. Fails with EFCreateError ("Cannot create file "<full path>".
// <reason>", with the system's error code). This build has the POSIX version
// (WholeFilePosix.cpp); a Windows build needs its own, writing with CreateFileW and
// WriteFile and replacing with ReplaceFileW or MoveFileExW.
void WriteWholeFile(const QString& fileName, const QByteArray& bytes);
