/*
 * The POSIX side of RegularFile: the constructor opens a descriptor, accepts it only if fstat
 * calls it a regular file, and keeps it for ReadSome until the destructor closes it.
 */
#include "Exceptions.h"
#include "RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemDescription(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void ThrowOpenError(const QString& fileName, const QString& reason) {
    throw EFOpenError(FileErrorMessage("Cannot open file", fileName, reason));
}

} // namespace

RegularFile::RegularFile(const QString& fileName) : fileName_(fileName) {
    // O_NONBLOCK makes the opening of a FIFO return at once instead of waiting for a writer.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(),
                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        ThrowOpenError(fileName, SystemDescription(errno));
    struct stat info {};
    const bool known = ::fstat(descriptor, &info) == 0;
    // Saved before close, which may overwrite errno.
    const int error = known ? 0 : errno;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        if (!known)
            ThrowOpenError(fileName, SystemDescription(error));
        // Opening a directory for reading succeeds, so there is no errno to report and EISDIR
        // supplies the reason.
        if (S_ISDIR(info.st_mode))
            ThrowOpenError(fileName, SystemDescription(EISDIR));
        ThrowOpenError(fileName, QStringLiteral("Not a regular file"));
    }
    handle_ = descriptor;
    size_ = info.st_size;
}

RegularFile::~RegularFile() {
    ::close(static_cast<int>(handle_));
}

qsizetype RegularFile::ReadSome(char* buffer, qsizetype max) {
    for (;;) {
        const ssize_t got =
            ::read(static_cast<int>(handle_), buffer, static_cast<std::size_t>(max));
        if (got >= 0)
            return got;
        // A signal that interrupts the read before any byte arrives is no failure: the read is
        // tried again.
        if (errno != EINTR)
            throw Exception(
                FileErrorMessage("Cannot read file", fileName_, SystemDescription(errno)));
    }
}
