// Writes the decoding fixtures, one file each, into a folder: the seeds of the decoder's
// fuzzing.   kg_decoding_seeds <folder>
#include "DecodingFixtures.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const DecodingFixture& fixture : DecodingFixtures()) {
        QFile file(folder.filePath(QString::fromLatin1(fixture.name) + QStringLiteral(".bin")));
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture.bytes) != fixture.bytes.size()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
