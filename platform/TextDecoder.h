#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

// Decodes a lesson text as its bytes come, piece by piece, keeping no more than a text box
// could take, and says as soon as further bytes can no longer change the result.
//
// The encoding is chosen by the byte-order mark, which is skipped:
//   EF BB BF  UTF-8, strictly: any invalid or cut-off sequence, wherever it is, gives an
//             empty text;
//   FF FE     UTF-16 little-endian, FE FF big-endian, unit by unit (lone surrogates kept,
//             an odd last byte ignored);
//   otherwise the system's ANSI code page (AnsiCodePage.h): windows-1250, the single-byte
//             code page that covers Czech, or on Windows the system's own.
//
// A text box takes a text only up to its first NUL, so the text ends at its first NUL,
// which it keeps: what follows a NUL is never needed, except that UTF-8 is still
// checked as far as it is fed. The part before the first NUL may hold at most `maxChars`
// characters; a longer one fails with EOutOfResources ("Text exceeds memo capacity").
class TextDecoder {
  public:
    explicit TextDecoder(qsizetype maxChars);

    // How many bytes are likely to come (a file's size): room for the text is made at
    // once, as far as the text may go.
    void ExpectBytes(qint64 bytes) { expectedBytes_ = bytes; }

    // Takes the next bytes of the file. Returns true once the result is decided: then
    // Finish gives it without any more bytes, and the rest of the file need not be read.
    bool Feed(QByteArrayView bytes);
    bool Decided() const;

    // The result once every byte has been fed (or once it is decided): the text, or
    // EOutOfResources when its part before the first NUL is longer than `maxChars`.
    QString Finish();
    // The result when the bytes go on past those fed but are taken no further: as Finish,
    // except that the last bytes fed may be the valid start of a UTF-8 sequence that the
    // bytes left untaken complete. UTF-8 is then checked only as far as it was fed.
    QString FinishWithoutTheRest();

    // The text of a whole file's bytes, with no limit on its length.
    static QString Decode(QByteArrayView bytes);

  private:
    enum class Encoding { Unknown, Utf8, Utf16LE, Utf16BE, AnsiCodePage };

    void ChooseEncoding();
    void DecodeBody(QByteArrayView bytes);
    void DecodeUtf8(QByteArrayView bytes);
    void Keep(QStringDecoder& decoder, QByteArrayView bytes);
    void KeepNul();
    void CheckKept(qsizetype from);

    qsizetype maxChars_;
    qint64 expectedBytes_ = 0;
    Encoding encoding_ = Encoding::Unknown;
    QByteArray head_;  // the first bytes, until the mark is known
    QByteArray carry_; // the start of a sequence (UTF-8) or unit (UTF-16) cut by a piece's end
    std::optional<QStringDecoder> singleByte_;
    QString text_;
    QString scratch_; // UTF-8 that is only checked, past the kept text
    bool endsAtNul_ = false;
    bool tooLong_ = false;
    bool invalid_ = false;
};
