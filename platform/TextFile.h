#pragma once

#include <QByteArray>
#include <QString>

// Plain text files as the lesson texts come: decoded by their byte-order mark, or in the
// single-byte code page that covers Czech (windows-1250) when they have none.
namespace TextFile {

// EF BB BF: UTF-8, strictly (any invalid sequence gives an empty text);
// FF FE, FE FF: UTF-16 little- or big-endian (an odd last byte is ignored);
// anything else: windows-1250. The mark itself is skipped.
QString Decode(const QByteArray& bytes);

// Reads a regular file, by a name resolved against the current working directory, and
// decodes it. Fails with EFOpenError ("Cannot open file "<full path>". <reason>") when it
// cannot be opened or is no regular file (a directory, a FIFO, a device), and with
// EOutOfResources ("Text exceeds memo capacity") when it holds more bytes than a text of
// `maxChars` characters can take, without reading them.
QString Read(const QString& fileName, qsizetype maxChars);

// The most bytes that any of the encodings above needs for `maxChars` characters.
qsizetype MaxBytesFor(qsizetype maxChars);

} // namespace TextFile
