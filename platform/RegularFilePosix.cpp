#include "Exceptions.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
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

QString FileErrorMessage(const char* what, const QString& fileName, const QString& reason) {
    QString trimmed = reason;
    while (!trimmed.isEmpty() && (trimmed.back() == u'.' || trimmed.back() <= u' ' ||
                                  trimmed.back().category() == QChar::Other_Control))
        trimmed.chop(1);
    return QStringLiteral("%1 \"%2\". %3")
        .arg(QLatin1String(what), QFileInfo(fileName).absoluteFilePath(), trimmed);
}

RegularFile::RegularFile(const QString& fileName) : fileName_(fileName) {
    descriptor_ = ::open(QFile::encodeName(fileName).constData(),
                         O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0)
        ThrowOpenError(fileName, SystemDescription(errno));
    struct stat info {};
    const bool known = ::fstat(descriptor_, &info) == 0;
    const int error = known ? 0 : errno;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(descriptor_);
        if (!known)
            ThrowOpenError(fileName, SystemDescription(error));
        if (S_ISDIR(info.st_mode))
            ThrowOpenError(fileName, SystemDescription(EISDIR));
        ThrowOpenError(fileName, QStringLiteral("Not a regular file"));
    }
    size_ = info.st_size;
}

RegularFile::~RegularFile() {
    ::close(descriptor_);
}

qsizetype RegularFile::ReadSome(char* buffer, qsizetype max) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, static_cast<std::size_t>(max));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            throw Exception(
                FileErrorMessage("Cannot read file", fileName_, SystemDescription(errno)));
    }
}
