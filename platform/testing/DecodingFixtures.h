/*
 * Builds a table of input bytes paired with the text expected from them, once, and hands the same
 * table to each caller. Read together, the rows fix how the cases combine. A mark picks UTF-8 or
 * UTF-16, and without one the bytes count as Windows-1250, even when they would be valid UTF-8.
 * After a UTF-8 mark, one invalid sequence empties the whole text, also when it stands behind a
 * NUL that would have cut it off. A lone CR or a lone LF counts as a full line break.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

// Lesson text files and what a text box shows after loading each: its text decoded by the
// byte-order mark, with CR LF line breaks, up to its first NUL. The text box tests load
// them; the decoder's fuzzing starts from them.
struct DecodingFixture {
    const char* name;
    QByteArray bytes;
    QString text;
};

// The view ends at the first NUL of `text`, so an expected text written this way cannot hold a NUL
// itself.
inline QString Utf16(const char16_t* text) {
    return QStringView(text).toString();
}

// The table is a function-local static: it is built at the first call, and the reference stays
// valid until the program's statics are destroyed.
inline const std::vector<DecodingFixture>& DecodingFixtures() {
    // A UTF-8 text whose "č" straddles the end of the first 64 KiB that are read at once.
    static const QByteArray kAcrossPieces =
        "\xEF\xBB\xBF" + QByteArray(65532, 'a') + "\xC4\x8D" + "b";
    // Bytes with a NUL inside need the QByteArray constructor with a length, as a plain literal
    // would end at that NUL; the length must be kept in step with the literal, e.g. 6 for FF FE 41
    // 00 0D 01. Literals are split where a letter from a to f follows a hex escape, since "\xBFab"
    // would be read as one escape.
    static const std::vector<DecodingFixture> fixtures = {
        {"utf8_mark", "\xEF\xBB\xBFP\xC5\x99\xC3\xADklad", Utf16(u"Příklad")},
        {"utf16le_mark",
         QByteArray("\xFF\xFE"
                    "A\0\x0D\x01",
                    6),
         Utf16(u"Ač")},
        {"utf16be_mark", QByteArray("\xFE\xFF\0A\x01\x0D", 6), Utf16(u"Ač")},
        {"no_mark_is_windows_1250", "\xE8\x9A\x9E\xF8 \xC8\x8A\x8E\xD8", Utf16(u"čšžř ČŠŽŘ")},
        {"utf8_without_mark_shows_as_windows_1250", "\xC5\x99", Utf16(u"Ĺ™")},
        {"invalid_utf8_gives_empty_text",
         "\xEF\xBB\xBF"
         "ab\xFF"
         "cd",
         Utf16(u"")},
        {"utf8_cut_off_at_the_end_gives_empty_text",
         "\xEF\xBB\xBF"
         "ab\xC3",
         Utf16(u"")},
        {"utf8_surrogate_encoding_gives_empty_text", "\xEF\xBB\xBF\xED\xA0\x80", Utf16(u"")},
        {"utf8_beyond_the_last_code_point_gives_empty_text", "\xEF\xBB\xBF\xF4\x90\x80\x80",
         Utf16(u"")},
        {"utf8_overlong_gives_empty_text", "\xEF\xBB\xBF\xC0\x80", Utf16(u"")},
        {"utf8_four_bytes_are_a_surrogate_pair", "\xEF\xBB\xBF\xF0\x9F\x98\x80",
         Utf16(u"\U0001F600")},
        {"utf8_invalid_after_a_nul_still_gives_empty_text",
         QByteArray("\xEF\xBB\xBF"
                    "ab\0cd\xFF",
                    9),
         Utf16(u"")},
        {"utf8_sequence_across_read_pieces", kAcrossPieces, QString(65532, u'a') + Utf16(u"čb")},
        {"utf16_odd_last_byte_ignored",
         QByteArray("\xFF\xFE"
                    "A\0B",
                    5),
         Utf16(u"A")},
        {"utf16_lone_surrogates_kept",
         QByteArray("\xFF\xFE\x00\xD8"
                    "A\0\x00\xDC",
                    8),
         Utf16(u"\xD800"
               u"A\xDC00")},
        {"utf16le_without_mark_stops_at_first_nul", QByteArray("H\0i\0", 4), Utf16(u"H")},
        {"shorter_than_a_mark", "\xEF\xBB", Utf16(u"ď»")},
        {"second_mark_is_text",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         Utf16(u"\uFEFFa")},
        {"lf", "a\nb", Utf16(u"a\r\nb")},
        {"cr", "a\rb", Utf16(u"a\r\nb")},
        {"crlf", "a\r\nb\r\n", Utf16(u"a\r\nb\r\n")},
        {"lf_cr_gives_empty_line", "a\n\rb", Utf16(u"a\r\n\r\nb")},
        {"cr_cr_lf_gives_empty_line", "a\r\r\nb", Utf16(u"a\r\n\r\nb")},
        {"cr_at_the_end", "a\r", Utf16(u"a\r\n")},
        {"text_up_to_first_nul", QByteArray("ab\0cd", 5), Utf16(u"ab")},
        {"nul_then_a_mebibyte", QByteArray("ab\0", 3) + QByteArray(1 << 20, '\xFF'), Utf16(u"ab")},
        {"utf8_mark_then_a_mebibyte_of_invalid_bytes", "\xEF\xBB\xBF" + QByteArray(1 << 20, '\xFF'),
         Utf16(u"")},
        {"empty_file", "", Utf16(u"")},
        {"mark_only", "\xEF\xBB\xBF", Utf16(u"")},
        {"utf16_mark_only", "\xFF\xFE", Utf16(u"")},
    };
    return fixtures;
}
