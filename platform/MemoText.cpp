#include "MemoText.h"

namespace MemoText {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString AddLine(const QString& text, const QString& line) {
    if (text.isEmpty() || text.endsWith(kCrLf))
        return text + line + kCrLf;
    return text + kCrLf + line;
}

namespace {

// Where the first line break that is not CR LF is: a CR without its LF, or a lone LF.
qsizetype FirstOtherBreak(QStringView text) {
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] > u'\r')
            continue;
        if (chars[i] == u'\n')
            return i;
        if (chars[i] == u'\r') {
            if (i + 1 == size || chars[i + 1] != u'\n')
                return i;
            ++i;
        }
    }
    return size;
}

} // namespace

QString NormalizeLineBreaks(const QString& text) {
    const qsizetype first = FirstOtherBreak(text);
    if (first == text.size())
        return text; // the usual case: shared, not copied
    QString result;
    result.reserve(text.size() + text.size() / 16);
    result.append(QStringView(text).first(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += kCrLf;
        } else if (c == u'\n') {
            result += kCrLf;
        } else {
            result += c;
        }
    }
    return result;
}

QString UpToFirstNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString Displayed(const QString& text) {
    QString shown = text;
    shown.replace(kCrLf, QStringLiteral("\n"));
    shown.remove(u'\r');
    return shown;
}

QString FromDisplayed(const QString& displayed) {
    QString text = displayed;
    text.replace(QStringLiteral("\n"), kCrLf);
    return text;
}

} // namespace MemoText
