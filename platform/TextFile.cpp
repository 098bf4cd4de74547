#include "TextFile.h"

#include "Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The system's description of an error, without spaces, control characters and
// periods at its end.
QString Reason(const QString& description) {
    QString reason = description;
    while (!reason.isEmpty() && (reason.back() == u'.' || reason.back() <= u' ' ||
                                 reason.back().category() == QChar::Other_Control))
        reason.chop(1);
    return reason;
}

// "<what> "<full path>". <reason>": the bare name resolved against the working directory.
QString FileMessage(const char* what, const QString& fileName, const QString& description) {
    return QStringLiteral("%1 \"%2\". %3")
        .arg(QLatin1String(what), QFileInfo(fileName).absoluteFilePath(), Reason(description));
}

[[noreturn]] void ThrowOpenError(const QString& fileName, const QString& description) {
    throw EFOpenError(FileMessage("Cannot open file", fileName, description));
}

QString SystemDescription(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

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
    // Non-blocking, so that a FIFO under the name cannot hold the program up.
    const FileDescriptor file(::open(QFile::encodeName(fileName).constData(),
                                     O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        ThrowOpenError(fileName, SystemDescription(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        ThrowOpenError(fileName, SystemDescription(errno));
    if (S_ISDIR(info.st_mode))
        ThrowOpenError(fileName, SystemDescription(EISDIR));
    if (!S_ISREG(info.st_mode))
        ThrowOpenError(fileName, QStringLiteral("Not a regular file"));

    const qsizetype maxBytes = MaxBytesFor(maxChars);
    if (info.st_size > maxBytes)
        ThrowTooLong();
    // Read to the end, but never more than the limit: the file may grow meanwhile.
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Exception(FileMessage("Cannot read file", fileName, SystemDescription(errno)));
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    if (bytes.size() > maxBytes)
        ThrowTooLong();
    return Decode(bytes);
}

} // namespace TextFile
