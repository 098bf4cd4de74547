#include "FloorWork.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringDecoder>

namespace FloorWork {

namespace {

// A visible text box of the narration box's size, for the whole run: never deleted, as it
// would be after the application object.
QPlainTextEdit* Box() {
    static QPlainTextEdit* const box = [] {
        auto* edit = new QPlainTextEdit;
        edit->resize(360, 426);
        edit->show();
        return edit;
    }();
    return box;
}

QString ReadText(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringConverter::Utf8);
    return decoder.decode(file.readAll());
}

} // namespace

std::size_t ReadAndDecode(const char* path) {
    return static_cast<std::size_t>(ReadText(path).size());
}

void ReadDecodeAndShow(const char* path) {
    Box()->setPlainText(ReadText(path));
}

void LabelTick(const char* path, int labels) {
    static QImage picture(425, 457, QImage::Format_RGB32);
    static QString shown;
    QPainter painter(&picture);
    for (int label = 0; label < labels; ++label) {
        const QString text = ReadText(path);
        if (text != shown)
            Box()->setPlainText(shown = text);
        painter.drawText(40 + label, 233, QString::number(label * 30));
    }
}

} // namespace FloorWork
