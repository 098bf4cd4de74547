#pragma once

#include <QString>
#include <QtGlobal>

// Plain text files as the lesson texts come: decoded by their byte-order mark, or in the
// single-byte code page that covers Czech (windows-1250) when they have none (TextDecoder).
namespace TextFile {

// Reads a regular file, by a name resolved against the current working directory, and
// decodes it for a text box of `maxChars` characters: the text up to and including its
// first NUL, or all of it when it has none (a UTF-8 text with an invalid sequence in what
// is read is empty). The file is read in pieces, only as far as decides the text and never
// past ReadLimitFor(maxChars) bytes, whatever its encoding: by then every encoding has
// decided the text up to its first NUL and whether the box takes it, and what lies beyond
// (where UTF-8 could still hold an invalid sequence) is not read.
// Fails with EFOpenError ("Cannot open file "<full path>". <reason>") when it cannot be
// opened or is no regular file (a directory, a FIFO, a device), and with EOutOfResources
// ("Text exceeds memo capacity") exactly when the text before its first NUL is longer
// than `maxChars`.
QString Read(const QString& fileName, qsizetype maxChars);

// The most bytes that Read decodes for a text box of `maxChars` characters, however large
// the file is or grows while it is read: sixteen times what the longest text the box takes
// can need (three bytes of UTF-8 for every character, and the mark). Read reads one byte
// more, to tell a file that ends there from one that goes on.
qint64 ReadLimitFor(qsizetype maxChars);

} // namespace TextFile
