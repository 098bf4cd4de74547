#include "MemoText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Where the first line break from `from` on that is not CR LF is: a CR without its LF, or
// a lone LF. `from` is not the LF of a CR LF.
qsizetype FirstOtherBreakFrom(QStringView text, qsizetype from) {
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = from; i < size; ++i) {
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

// The same from the start, eight characters at a time where the processor has SSE2: this
// runs at every load of a lesson text, and the texts have a line break every few dozen
// characters. In a block of CR LF breaks only, the LFs are exactly where the CRs are, one
// character on (a CR at a block's end carries its LF into the next block).
qsizetype FirstOtherBreak(QStringView text) {
    qsizetype from = 0;
#if defined(__SSE2__)
    const auto* const chars = reinterpret_cast<const __m128i*>(text.utf16());
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    unsigned carriedLf = 0; // the mask bits of an LF expected at the block's first character
    for (; from + 8 <= text.size(); from += 8) {
        const __m128i block = _mm_loadu_si128(chars + from / 8);
        const auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, cr)));
        const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, lf)));
        if (lfs != (((crs << 2) | carriedLf) & 0xFFFF))
            break;
        carriedLf = crs >> 14;
    }
    if (carriedLf != 0)
        --from; // back to the CR whose LF the next block was to begin with
#endif
    return FirstOtherBreakFrom(text, from);
}

} // namespace

bool HasCrLfBreaksOnly(QStringView text) {
    return FirstOtherBreak(text) == text.size();
}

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
