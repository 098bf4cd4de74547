#include "TextDecoder.h"

#include "AnsiCodePage.h"
#include "Exceptions.h"

#include <algorithm>
#include <limits>

namespace {

// Decoders that keep every U+FEFF and treat each piece on its own: a mark is skipped once,
// at the start of the file, never at the start of a piece.
constexpr auto kPieceByPiece =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 sequence that starts with `lead` has (1 for a byte that
// starts none: ASCII, a continuation byte, or one that is never valid).
qsizetype SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    if (byte >= 0xC0)
        return 2;
    return 1;
}

// The bytes up to the start of a UTF-8 sequence that the end cuts off, if there is one.
qsizetype WholeSequencesLength(QByteArrayView bytes) {
    qsizetype lead = bytes.size();
    for (int back = 0; lead > 0 && back < 3 && IsContinuation(bytes[lead - 1]); ++back)
        --lead;
    if (lead == 0)
        return bytes.size();
    --lead;
    return bytes.size() - lead < SequenceLength(bytes[lead]) ? lead : bytes.size();
}

// Whether the bytes, fewer than their sequence needs, can begin a valid UTF-8 sequence: some
// continuation bytes complete it (the second byte's range depends on the lead, as after
// E0, ED, F0 and F4).
bool BeginsASequence(QByteArrayView start) {
    for (const char second : {'\x80', '\x90', '\xA0'}) {
        QByteArray whole = start.toByteArray();
        if (whole.size() == 1)
            whole += second;
        while (whole.size() < SequenceLength(whole.front()))
            whole += '\x80';
        QStringDecoder decoder(QStringConverter::Utf8, kPieceByPiece);
        const QString decoded = decoder(whole);
        if (!decoder.hasError())
            return true;
    }
    return false;
}

} // namespace

TextDecoder::TextDecoder(qsizetype maxChars) : maxChars_(maxChars) {}

bool TextDecoder::Decided() const {
    if (invalid_)
        return true;
    // UTF-8 is checked to its end: an invalid sequence anywhere empties the text.
    const bool checkedToTheEnd = encoding_ == Encoding::Utf8 || encoding_ == Encoding::Unknown;
    return !checkedToTheEnd && (endsAtNul_ || tooLong_);
}

bool TextDecoder::Feed(QByteArrayView bytes) {
    if (Decided())
        return true;
    if (encoding_ == Encoding::Unknown) {
        const qsizetype take = std::min<qsizetype>(3 - head_.size(), bytes.size());
        head_.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (head_.size() < 3)
            return false;
        ChooseEncoding();
    }
    DecodeBody(bytes);
    return Decided();
}

void TextDecoder::ChooseEncoding() {
    const QByteArrayView head(head_);
    qsizetype mark = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8;
        mark = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        encoding_ = Encoding::Utf16LE;
        mark = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        encoding_ = Encoding::Utf16BE;
        mark = 2;
    } else {
        encoding_ = Encoding::AnsiCodePage;
        singleByte_.emplace(AnsiCodePageDecoder());
    }
    DecodeBody(head.sliced(mark));
}

void TextDecoder::DecodeBody(QByteArrayView bytes) {
    if (bytes.isEmpty() || Decided())
        return;
    switch (encoding_) {
    case Encoding::Utf8:
        DecodeUtf8(bytes);
        return;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringDecoder decoder(encoding_ == Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                              : QStringConverter::Utf16BE,
                               kPieceByPiece);
        if (!carry_.isEmpty()) { // the second byte of a unit that the previous piece cut
            carry_.append(bytes.front());
            Keep(decoder, carry_);
            carry_.clear();
            bytes = bytes.sliced(1);
        }
        const qsizetype whole = bytes.size() & ~qsizetype(1);
        Keep(decoder, bytes.first(whole));
        carry_ = bytes.sliced(whole).toByteArray();
        return;
    }
    case Encoding::AnsiCodePage: {
        // Byte 0 is NUL in every ANSI code page, but Windows' own conversion drops it: the
        // bytes up to the first NUL are decoded, and the NUL is kept as it is.
        const qsizetype nul = bytes.indexOf('\0');
        Keep(*singleByte_, nul < 0 ? bytes : bytes.first(nul));
        if (nul >= 0)
            KeepNul();
        return;
    }
    case Encoding::Unknown:
        return;
    }
}

void TextDecoder::DecodeUtf8(QByteArrayView bytes) {
    const auto decodePiece = [this](QByteArrayView piece) {
        QStringDecoder decoder(QStringConverter::Utf8, kPieceByPiece);
        if (endsAtNul_ || tooLong_) { // past what is kept: only checked
            scratch_.resize(decoder.requiredSpace(piece.size()));
            decoder.appendToBuffer(scratch_.data(), piece);
        } else {
            Keep(decoder, piece);
        }
        if (decoder.hasError()) {
            invalid_ = true;
            text_ = QString();
        }
    };
    if (!carry_.isEmpty()) { // finish the sequence that the previous piece cut off
        const qsizetype take =
            std::min(SequenceLength(carry_.front()) - carry_.size(), bytes.size());
        carry_.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (carry_.size() < SequenceLength(carry_.front()))
            return;
        decodePiece(carry_);
        carry_.clear();
        if (invalid_)
            return;
    }
    const qsizetype whole = WholeSequencesLength(bytes);
    decodePiece(bytes.first(whole));
    if (!invalid_)
        carry_ = bytes.sliced(whole).toByteArray();
}

void TextDecoder::Keep(QStringDecoder& decoder, QByteArrayView bytes) {
    if (endsAtNul_ || tooLong_ || bytes.isEmpty())
        return;
    const qsizetype from = text_.size();
    if (from == 0 && expectedBytes_ > 0) // bytes are at least as many as the characters
        text_.reserve(
            static_cast<qsizetype>(std::min<qint64>(expectedBytes_, qint64{maxChars_} + 1)));
    text_.resize(from + decoder.requiredSpace(bytes.size()));
    const QChar* end = decoder.appendToBuffer(text_.data() + from, bytes);
    text_.resize(end - text_.constData());
    CheckKept(from);
}

void TextDecoder::KeepNul() {
    if (endsAtNul_ || tooLong_)
        return;
    const qsizetype from = text_.size();
    text_.append(QChar(u'\0'));
    CheckKept(from);
}

// The text ends at its first NUL; before it, it may hold at most maxChars_ characters.
void TextDecoder::CheckKept(qsizetype from) {
    const qsizetype nul = QStringView(text_).indexOf(QChar(u'\0'), from);
    if (nul >= 0 && nul <= maxChars_) {
        text_.truncate(nul + 1);
        endsAtNul_ = true;
    } else if (text_.size() > maxChars_) {
        tooLong_ = true;
        text_ = QString();
    }
}

QString TextDecoder::Finish() {
    if (encoding_ == Encoding::Unknown)
        ChooseEncoding(); // a file shorter than a mark
    if (encoding_ == Encoding::Utf8 && !carry_.isEmpty() && !invalid_) {
        // A sequence cut off by the end of the file.
        invalid_ = true;
        text_ = QString();
    }
    carry_.clear(); // and of UTF-16, an odd last byte is ignored
    if (invalid_)
        return {};
    if (tooLong_)
        throw EOutOfResources("Text exceeds memo capacity");
    return text_;
}

QString TextDecoder::FinishWithoutTheRest() {
    // The last bytes fed are not cut off, for the bytes go on; but a start that no bytes
    // can complete is invalid already.
    if (encoding_ == Encoding::Utf8 && !carry_.isEmpty() && !invalid_ && !BeginsASequence(carry_)) {
        invalid_ = true;
        text_ = QString();
    }
    carry_.clear();
    return Finish();
}

QString TextDecoder::Decode(QByteArrayView bytes) {
    TextDecoder decoder(std::numeric_limits<qsizetype>::max());
    decoder.Feed(bytes);
    return decoder.Finish();
}
