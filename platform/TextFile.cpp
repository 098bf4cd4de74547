#include "TextFile.h"

#include "RegularFile.h"
#include "TextDecoder.h"

#include <algorithm>

namespace TextFile {

qint64 ReadLimitFor(qsizetype maxChars) {
    return 16 * (3 * qint64{maxChars} + 3);
}

QString Read(const QString& fileName, qsizetype maxChars) {
    RegularFile file(fileName);
    TextDecoder decoder(maxChars);
    decoder.ExpectBytes(file.Size());
    qint64 left = ReadLimitFor(maxChars);
    char piece[64 * 1024];
    while (!decoder.Decided()) {
        if (left == 0) {
            // Every encoding has long since decided the text up to its first NUL and whether
            // the box takes it; what is left undecided is whether the rest of a UTF-8 text
            // is valid, and that may not hold the program up. A file that ends here has
            // been read whole, and its last sequence must be complete.
            char next = 0;
            if (file.ReadSome(&next, 1) == 0)
                break;
            return decoder.FinishWithoutTheRest();
        }
        const auto size = static_cast<qsizetype>(std::min<qint64>(sizeof piece, left));
        const qsizetype got = file.ReadSome(piece, size);
        if (got == 0)
            break;
        decoder.Feed(QByteArrayView(piece, got));
        left -= got;
    }
    return decoder.Finish();
}

} // namespace TextFile
