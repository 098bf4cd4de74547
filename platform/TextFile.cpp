#include "TextFile.h"

#include "Exceptions.h"
#include "RegularFile.h"

#include <QStringDecoder>

namespace TextFile {
namespace {

QString DecodeWith(QStringDecoder decoder, QByteArrayView bytes) {
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

constexpr auto kKeepEveryMark =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString DecodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    const QByteArrayView whole = bytes.first(bytes.size() & ~qsizetype(1));
    return QStringDecoder(encoding, kKeepEveryMark).decode(whole);
}

[[noreturn]] void ThrowTooLong() {
    throw EOutOfResources("Text exceeds memo capacity");
}

} // namespace

QString Decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeWith(QStringDecoder(QStringConverter::Utf8, kKeepEveryMark),
                          QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    return QStringDecoder("windows-1250").decode(bytes);
}

qsizetype MaxBytesFor(qsizetype maxChars) {
    return 3 * maxChars + 3; // UTF-8: at most three bytes per UTF-16 unit, plus the mark
}

QString Read(const QString& fileName, qsizetype maxChars) {
    RegularFile file(fileName);
    const qsizetype maxBytes = MaxBytesFor(maxChars);
    if (file.Size() > maxBytes)
        ThrowTooLong();
    // Read to the end, but never more than the limit: the file may grow meanwhile.
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= maxBytes) {
        const qsizetype got = file.ReadSome(chunk, sizeof chunk);
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    if (bytes.size() > maxBytes)
        ThrowTooLong();
    return Decode(bytes);
}

} // namespace TextFile
