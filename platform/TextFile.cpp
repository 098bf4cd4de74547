#include "TextFile.h"

#include "Exceptions.h"
#include "RegularFile.h"
#include "TextDecoder.h"

namespace TextFile {

qint64 ReadLimitFor(qsizetype maxChars) {
    return 16 * (3 * qint64{maxChars} + 3);
}

QString Read(const QString& fileName, qsizetype maxChars) {
    RegularFile file(fileName);
    TextDecoder decoder(maxChars);
    decoder.ExpectBytes(file.Size());
    const qint64 limit = ReadLimitFor(maxChars);
    qint64 read = 0;
    char piece[64 * 1024];
    while (!decoder.Decided()) {
        const qsizetype got = file.ReadSome(piece, sizeof piece);
        if (got == 0)
            break;
        decoder.Feed(QByteArrayView(piece, got));
        read += got;
        // Only a UTF-8 text that runs on past its first NUL, or past what the box takes,
        // is read this far, to be checked to its end: it may not hold the program up.
        if (read > limit && !decoder.Decided())
            throw EOutOfResources("Text exceeds memo capacity");
    }
    return decoder.Finish();
}

} // namespace TextFile
