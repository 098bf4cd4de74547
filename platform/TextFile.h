#pragma once

#include <QString>
#include <QtGlobal>

// Plain text files as the lesson texts come: decoded by their byte-order mark, or in the
// single-byte code page that covers Czech (windows-1250) when they have none (TextDecoder).
namespace TextFile {

// Reads a regular file, by a name resolved against the current working directory, and
// decodes it for a text box of `maxChars` characters: the text up to and including its
// first NUL, or all of it when it has none (a UTF-8 text with an invalid sequence
// anywhere is empty). The file is read in pieces and only as far as decides the text.
// Fails with EFOpenError ("Cannot open file "<full path>". <reason>") when it cannot be
// opened or is no regular file (a directory, a FIFO, a device), and with EOutOfResources
// ("Text exceeds memo capacity") when the text before its first NUL is longer than
// `maxChars`, or when ReadLimitFor(maxChars) bytes have not decided the text.
QString Read(const QString& fileName, qsizetype maxChars);

// The most bytes that Read reads for a text box of `maxChars` characters, however large
// the file is or grows while it is read: sixteen times what the longest text the box takes
// can need (three bytes of UTF-8 for every character, and the mark).
qint64 ReadLimitFor(qsizetype maxChars);

} // namespace TextFile
