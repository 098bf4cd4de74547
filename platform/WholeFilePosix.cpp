#include "Exceptions.h"
#include "RegularFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowCreateError(const QString& fileName, int error) {
    throw EFCreateError(FileErrorMessage("Cannot create file", fileName,
                                         QString::fromLocal8Bit(std::strerror(error))),
                        std::error_code(error, std::generic_category()));
}

// A name for the new file in the target's folder that no other file has: the target's
// name, hidden, with the process and a counter after it.
QByteArray NewFileBeside(const QString& target) {
    static std::atomic<unsigned> counter{0};
    const QFileInfo info(target);
    const QString name = QStringLiteral(".%1.%2-%3.part")
                             .arg(info.fileName())
                             .arg(::getpid())
                             .arg(counter.fetch_add(1));
    return QFile::encodeName(info.dir().filePath(name));
}

// Writes everything, or gives the error that stopped it.
int WriteAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    // Delayed errors of the device (a full disk on some file systems) come at the latest here.
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

} // namespace

void WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(fileName);
    const QByteArray part = NewFileBeside(fileName);
    const int descriptor = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        ThrowCreateError(fileName, errno);
    int error = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(part.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(part.constData());
        ThrowCreateError(fileName, error);
    }
}
