// Fuzzing the lesson-text decoder (libFuzzer). For every input it checks:
// - fed in pieces of any sizes, and stopped as soon as it says the result is decided, the
//   decoder gives what it gives for the whole input at once, also with a small capacity,
//   which fails exactly when the text before its first NUL is longer;
// - the text holds at most one NUL, at its end;
// - after the line-break normalisation only CR LF breaks are left;
// - UTF-8 behind its mark is empty exactly when it is not valid (an own check, by the
//   table of well-formed sequences) and otherwise encodes back to its bytes, and UTF-16
//   behind its mark encodes back to its units;
// - text made from the input's bytes as code points round-trips through UTF-8 and through
//   UTF-16 of both byte orders.
#include "Exceptions.h"
#include "MemoText.h"
#include "TextDecoder.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "text decoder: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

// Feeds the bytes in pieces whose sizes come from `sizes`, as the file reading does:
// it stops feeding once the result is decided. nullopt: the capacity error.
std::optional<QString> DecodeInPieces(QByteArrayView bytes, QByteArrayView sizes,
                                      qsizetype maxChars) {
    TextDecoder decoder(maxChars);
    qsizetype at = 0;
    for (qsizetype turn = 0; at < bytes.size() && !decoder.Decided(); ++turn) {
        const qsizetype size =
            sizes.isEmpty() ? bytes.size()
                            : 1 + static_cast<unsigned char>(sizes[turn % sizes.size()]) % 97;
        const qsizetype piece = std::min(size, bytes.size() - at);
        decoder.Feed(bytes.sliced(at, piece));
        at += piece;
    }
    try {
        return decoder.Finish();
    } catch (const EOutOfResources&) {
        return std::nullopt;
    }
}

// Whether the bytes are well-formed UTF-8 (the Unicode standard's table 3-7).
bool WellFormedUtf8(QByteArrayView bytes) {
    qsizetype i = 0;
    const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    while (i < bytes.size()) {
        const unsigned lead = byte(i);
        qsizetype length = 0;
        unsigned low = 0x80, high = 0xBF;
        if (lead <= 0x7F) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (qsizetype k = 1; k < length; ++k) {
            const unsigned next = byte(i + k);
            const unsigned from = k == 1 ? low : 0x80, to = k == 1 ? high : 0xBF;
            if (next < from || next > to)
                return false;
        }
        i += length;
    }
    return true;
}

// The text up to and including its first NUL.
QString ThroughFirstNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.first(nul + 1);
}

QByteArray Utf16Bytes(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

void CheckMarkedInput(QByteArrayView bytes, const QString& text) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView body = bytes.sliced(3);
        if (!WellFormedUtf8(body)) {
            Check(text.isEmpty(), "invalid UTF-8 gives an empty text");
            return;
        }
        const QByteArray encoded = text.toUtf8();
        const qsizetype nul = body.indexOf('\0');
        Check(encoded == (nul < 0 ? body : body.first(nul + 1)), "valid UTF-8 round-trips");
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool littleEndian = bytes.startsWith("\xFF\xFE");
        const QByteArrayView body = bytes.sliced(2).first((bytes.size() - 2) & ~qsizetype(1));
        const QByteArray encoded = Utf16Bytes(text, littleEndian);
        Check(body.startsWith(encoded) && encoded.size() % 2 == 0, "UTF-16 round-trips");
        Check(encoded.size() == body.size() || text.endsWith(QChar(u'\0')),
              "UTF-16 is decoded to its end or to its first NUL");
    }
}

// Text from the input taken three bytes at a time as code points, surrogates left out.
QString TextOfCodePoints(QByteArrayView bytes) {
    QString text;
    for (qsizetype i = 0; i + 2 < bytes.size(); i += 3) {
        const auto byte = [&bytes](qsizetype at) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]));
        };
        char32_t point = (byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2)) % 0x110000;
        if (point >= 0xD800 && point <= 0xDFFF)
            point -= 0x800;
        text += QString::fromUcs4(&point, 1);
    }
    return text;
}

void CheckRoundTrips(QByteArrayView bytes) {
    const QString text = TextOfCodePoints(bytes);
    const QString expected = ThroughFirstNul(text);
    Check(TextDecoder::Decode("\xEF\xBB\xBF" + text.toUtf8()) == expected,
          "text round-trips through UTF-8");
    Check(TextDecoder::Decode("\xFF\xFE" + Utf16Bytes(text, true)) == expected,
          "text round-trips through UTF-16 little-endian");
    Check(TextDecoder::Decode("\xFE\xFF" + Utf16Bytes(text, false)) == expected,
          "text round-trips through UTF-16 big-endian");
}

void CheckLineBreaks(const QString& text) {
    const QString normal = MemoText::NormalizeLineBreaks(text);
    for (qsizetype i = 0; i < normal.size(); ++i) {
        if (normal[i] == u'\r')
            Check(i + 1 < normal.size() && normal[i + 1] == u'\n', "a CR without its LF");
        if (normal[i] == u'\n')
            Check(i > 0 && normal[i - 1] == u'\r', "an LF without its CR");
    }
    Check(MemoText::NormalizeLineBreaks(normal) == normal, "normalising twice changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString whole = TextDecoder::Decode(bytes);

    const qsizetype nul = whole.indexOf(QChar(u'\0'));
    Check(nul < 0 || nul == whole.size() - 1, "the text ends at its first NUL");

    const QByteArrayView sizes = bytes.first(std::min<qsizetype>(bytes.size(), 8));
    Check(DecodeInPieces(bytes, sizes, whole.size() + 1) == whole, "pieces decode as the whole");
    const qsizetype maxChars = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.back()) % 40;
    const qsizetype beforeNul = nul < 0 ? whole.size() : nul;
    const std::optional<QString> capped = DecodeInPieces(bytes, sizes, maxChars);
    if (beforeNul > maxChars)
        Check(!capped.has_value(), "a text too long for the capacity fails");
    else
        Check(capped == whole, "a text within the capacity is the whole text");

    CheckMarkedInput(bytes, whole);
    CheckLineBreaks(whole);
    CheckRoundTrips(bytes);
    return 0;
}
