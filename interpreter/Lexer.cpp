/*
 * Turns the text of a small C++ program into a list of tokens and refuses what it cannot read with
 * a Czech message that tells a learner what to write instead. Tokenize sets a Lexer on the text;
 * its Run loop skips blanks and comments, handles #include lines and leaves the rest to Read,
 * which picks a reader by the first characters. The readers share one reading position, which
 * Advance moves together with line and column, so tokens and errors carry places a person can
 * find. The first error ends the work with an exception, so no partial list comes out. Token texts
 * are copies and do not depend on the source afterwards.
 */
#include "Lexer.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The power of ten of a decimal literal's first significant digit: "0.05" gives -2, "1e-400"
// -400, "123e5" 7. Read from the text, so that it holds whatever range a number type has.
long long LeadingPowerOfTen(const std::string& digits) {
    // Without an exponent `e` is npos: the power stays 0 and the substr below takes the whole text
    // as the mantissa.
    const std::size_t e = digits.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string::npos) {
        std::size_t from = e + 1;
        const bool negative = from < digits.size() && digits[from] == '-';
        // from_chars takes a minus but no plus, so the sign is stepped over here and applied by
        // hand below.
        if (from < digits.size() && (digits[from] == '-' || digits[from] == '+'))
            ++from;
        const char* last = digits.data() + digits.size();
        // An exponent such as 1e99999999999999999999 overflows even a long long. Half of the
        // maximum leaves room to add the mantissa's share without overflow.
        if (std::from_chars(digits.data() + from, last, exponent).ec != std::errc())
            exponent = std::numeric_limits<long long>::max() / 2; // beyond any type's range
        if (negative)
            exponent = -exponent;
    }
    const std::string mantissa = digits.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const auto whole = static_cast<long long>(point == std::string::npos ? mantissa.size() : point);
    // Leading zeros carry no weight, so the first digit from 1 to 9 decides.
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0; // zero is never out of range
    const auto at = static_cast<long long>(first);
    // A digit before the point counts the digits that follow it up to the point; one behind the
    // point counts its places from it. "0.05" has whole 1 and at 3, so 1 - 3 = -2; "123" has whole
    // 3 and at 0, so 3 - 0 - 1 = 2.
    return exponent + (at < whole ? whole - at - 1 : whole - at);
}

// Read takes the first entry that matches, so a longer operator must stand before the shorter ones
// it begins with. With "<" ahead of "<<=", the text "a <<= 1" would fall apart into "<", "<" and
// "=".
constexpr std::array kPunctuators = {
    "<<=", ">>=", "->", "++", "--", "+=", "-=", "*=", "/=", "%=", "==", "!=",
    "<=",  ">=",  "&&", "||", "::", "<<", ">>", "&=", "|=", "^=", "+",  "-",
    "*",   "/",   "%",  "=",  "<",  ">",  "!",  "(",  ")",  "{",  "}",  "[",
    "]",   ";",   ",",  ".",  "?",  ":",  "&",  "|",  "^",  "~"};

// ReadName looks a finished name up here and turns a match into a punctuator with the second text,
// so "a and b" gives the same kinds and texts as "a && b". These words therefore cannot name a
// variable.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kAlternativeTokens = {{
    {"and", "&&"},
    {"or", "||"},
    {"not", "!"},
    {"not_eq", "!="},
    {"and_eq", "&="},
    {"or_eq", "|="},
    {"xor", "^"},
    {"xor_eq", "^="},
    {"bitand", "&"},
    {"bitor", "|"},
    {"compl", "~"},
}};

// Kept without angle brackets: Directive adds them for the comparison and passes the bare name on
// to the caller.
constexpr std::array kStandardHeaders = {"cmath",     "math.h", "cstdlib", "stdlib.h", "numbers",
                                         "algorithm", "string", "cstdio",  "stdio.h",  "cstdint",
                                         "climits",   "limits", "cfloat",  "utility",  "iostream"};
// The program's own headers that the lesson texts name: what they declare is here already.
constexpr std::array kProgramHeaders = {"RunTime.h", "NumberFormat.h", "Canvas.h", "Colors.h"};

// isalpha is undefined for negative values other than EOF, which bytes above 0x7F have where char
// is signed, hence the cast.
bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

// The '\0' that Peek gives past the end is no name character, so loops built on this test stop
// there by themselves.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The code point of a two-byte UTF-8 character at the start of `text`, or 0.
char32_t TwoByteCharacter(std::string_view text) {
    if (text.size() < 2)
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto next = static_cast<unsigned char>(text[1]);
    // Leads 0xC0 and 0xC1 would spell ASCII in two bytes, which UTF-8 forbids, and above 0xDF the
    // longer sequences begin. The second byte must have the form 10xxxxxx.
    if (lead < 0xC2 || lead > 0xDF || (next & 0xC0) != 0x80)
        return 0;
    // Five bits come from the lead and six from the next byte. For ú, 0xC3 0xBA, that is 3 << 6 =
    // 0xC0 together with 0x3A, so 0xFA.
    return static_cast<char32_t>(((lead & 0x1F) << 6) | (next & 0x3F));
}

// Letters with diacritics (Latin, Greek, Cyrillic), which g++ and clang take in names as C++
// does: double úhel.
bool IsAccentedLetter(char32_t c) {
    // The signs × (0xD7) and ÷ (0xF7) lie amid the Latin letters. They are left out so that they
    // do not become part of a name and Read can reach their messages in kTypographicLookAlikes.
    const bool latin = c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
    const bool greek = c >= 0x386 && c <= 0x3FF && c != 0x387;
    const bool cyrillic = c >= 0x400 && c <= 0x4FF;
    return latin || greek || cyrillic;
}

// A character's UTF-8 bytes with a text for the error. For semicolons and typography the text is
// the whole message; for invisible spaces it just names the character, and Read builds the
// sentence around it.
struct LookAlike {
    std::string_view utf8;
    const char* message;
};

// Characters that a learner types where a semicolon belongs: ů shares its key on the Czech
// keyboard, and the Greek question mark looks like one.
constexpr std::array kSemicolonLookAlikes = {
    LookAlike{"\u016F", "znak „ů“ stojí na místě středníku: chybí středník „;“?"},
    LookAlike{"\u00A7", "znak „§“ stojí na místě středníku: chybí středník „;“?"},
    LookAlike{"\u037E", "řecký otazník „\u037E“ vypadá jako středník, ale není jím: "
                        "napište středník „;“"},
    LookAlike{"\uFF1B", "široký středník „\uFF1B“ není středník jazyka C++: napište „;“"},
};

constexpr const char* kTypographicQuotes =
    "typografické uvozovky („…“ ani “…”) C++ nezná; text se píše do rovných uvozovek: \"text\"";

// Characters of typography or mathematics that a text pasted from a document brings, each
// with what C++ writes in its place.
constexpr std::array kTypographicLookAlikes = {
    LookAlike{"\u201E", kTypographicQuotes},
    LookAlike{"\u201C", kTypographicQuotes},
    LookAlike{"\u201D", kTypographicQuotes},
    LookAlike{"\u2212", "znak „\u2212“ jen vypadá jako minus; napište obyčejné „-“"},
    LookAlike{"\u2013", "pomlčka „\u2013“ jen vypadá jako minus; napište obyčejné „-“"},
    LookAlike{"\u00D7", "znak „×“ C++ nezná; násobí se hvězdičkou „*“"},
    LookAlike{"\u00B7", "znak „·“ C++ nezná; násobí se hvězdičkou „*“"},
    LookAlike{"\u00F7", "znak „÷“ C++ nezná; dělí se lomítkem „/“"},
    LookAlike{"\u00B0", "znak „°“ C++ nezná; funkce sin a cos berou úhel v radiánech, 30° je "
                        "30 * M_PI / 180"},
    LookAlike{"\u2264", "znak „≤“ C++ nezná; menší nebo rovno se píše „<=“"},
    LookAlike{"\u2265", "znak „≥“ C++ nezná; větší nebo rovno se píše „>=“"},
    LookAlike{"\u2260", "znak „≠“ C++ nezná; nerovná se píše „!=“"},
};

// Spaces that do not show, pasted from a web page or a document.
constexpr std::array kInvisibleSpaces = {
    LookAlike{"\u00A0", "U+00A0 (nezlomitelná mezera)"},
    LookAlike{"\u200B", "U+200B (mezera nulové šířky)"},
    LookAlike{"\u2009", "U+2009 (úzká mezera)"},
    LookAlike{"\u202F", "U+202F (úzká nezlomitelná mezera)"},
    LookAlike{"\u2060", "U+2060 (spojovač slov)"},
    LookAlike{"\uFEFF", "U+FEFF (značka pořadí bajtů)"},
    LookAlike{"\u3000", "U+3000 (široká mezera)"},
};

// The position, line and column move forward together and nothing sets them back, so one object is
// good for one Run.
class Lexer {
  public:
    // Holds a view of the text and the caller's pointer, so both must outlive Run. A null
    // `headers` means that the names are not wanted.
    Lexer(std::string_view source, std::vector<std::string>* headers)
        : text_(source), headers_(headers) {}

    // `at` is taken after the blanks are skipped and `end` straight after reading, so the two
    // enclose the token without the space around it.
    std::vector<Token> Run() {
        std::vector<Token> tokens;
        for (;;) {
            SkipSpaceAndComments();
            Token token;
            token.at = Here();
            // A new Token has the kind End, so it can close the list as it is, with `at` equal to
            // `end`. An empty text gives this one token.
            if (AtEnd()) {
                token.end = token.at;
                tokens.push_back(token);
                return tokens;
            }
            // A directive yields no token: the one begun above is dropped and the loop starts
            // over.
            if (Peek() == '#') {
                Directive(token.at);
                continue;
            }
            Read(token);
            token.end = Here();
            tokens.push_back(std::move(token));
        }
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Gives '\0' past the end, so callers can look ahead without checking the length. A NUL byte
    // in the text looks the same; AtEnd tells the two apart.
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    TextPosition Here() const { return {line_, column_}; }

    // The one place that changes pos_. It does not check for the end, so a caller must know that a
    // byte is left.
    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_; // continuation bytes of UTF-8 belong to the character before
        }
    }

    // Being noreturn, it can end a function that has to return a value, as in Escaped.
    [[noreturn]] void Fail(TextPosition at, const std::string& message) const {
        throw ProgramTextError(at, message);
    }

    void SkipSpaceAndComments() {
        while (!AtEnd()) {
            if (std::isspace(static_cast<unsigned char>(Peek()))) {
                Advance();
            } else if (Peek() == '/' && Peek(1) == '/') {
                LineComment();
            } else if (Peek() == '/' && Peek(1) == '*') {
                // Kept so that the error points to the opening of the comment; by the time it is
                // found, the position is at the end of the text.
                const TextPosition start = Here();
                Advance();
                Advance();
                while (!(Peek() == '*' && Peek(1) == '/')) {
                    // Peek cannot match the closing pair at the end of the text, so without this
                    // test the loop would go on and Advance would read past the end.
                    if (AtEnd())
                        Fail(start, "komentář /* nemá konec */");
                    Advance();
                }
                Advance();
                Advance();
            } else {
                return;
            }
        }
    }

    // A // comment ends with its line, unless a backslash ends the line: C++ joins the next
    // line to it, and the comment goes on there.
    void LineComment() {
        for (;;) {
            bool continued = false;
            while (!AtEnd() && Peek() != '\n') {
                // Holds whether the line so far ends in a backslash. A '\r' behind the backslash
                // keeps it true, so lines ending in "\r\n" are continued too; other characters
                // clear it.
                continued = Peek() == '\\' || (continued && Peek() == '\r');
                Advance();
            }
            if (AtEnd() || !continued)
                return;
            Advance();
        }
    }

    // Leaves the newline unread; the main loop then passes it through Advance, which counts the
    // line.
    std::string RestOfLine() {
        std::string rest;
        while (!AtEnd() && Peek() != '\n') {
            rest += Peek();
            Advance();
        }
        return rest;
    }

    // Entered at the '#'. Blanks may stand between it and the word, so "#  include" is accepted,
    // and any word other than include is refused.
    void Directive(TextPosition at) {
        Advance();
        while (Peek() == ' ' || Peek() == '\t')
            Advance();
        std::string word;
        while (IsNameChar(Peek())) {
            word += Peek();
            Advance();
        }
        if (word != "include")
            Fail(at, "direktiva #" + word + " tu není podporována");
        std::string rest = RestOfLine();
        const auto first = rest.find_first_not_of(" \t");
        // The '\r' is trimmed as well, since in a text with "\r\n" line ends it would be part of
        // the header and no table entry would match.
        const auto last = rest.find_last_not_of(" \t\r");
        const std::string header =
            first == std::string::npos ? "" : rest.substr(first, last - first + 1);
        for (const char* standard : kStandardHeaders) {
            if (header == std::string("<") + standard + ">") {
                // Names are added in the order of the text, and a header included twice is listed
                // twice. The program's own headers below are accepted without being listed.
                if (headers_)
                    headers_->emplace_back(standard);
                return;
            }
        }
        for (const char* own : kProgramHeaders)
            if (header == std::string("\"") + own + "\"")
                return;
        Fail(at, "#include tu smí vložit jen standardní hlavičku jazyka C++ (např. <cmath>) nebo "
                 "hlavičku programu z lekcí (např. \"RunTime.h\"), ne " +
                     Quoted(header));
    }

    // Fills the token or throws. The order of the tests matters: ů is also a letter, so the
    // semicolon look-alikes come before names, and ".5" begins with a punctuator, so numbers come
    // before punctuators.
    void Read(Token& token) {
        const char c = Peek();
        if (const LookAlike* lookAlike = SemicolonLookAlikeHere())
            Fail(token.at, lookAlike->message);
        for (const LookAlike& space : kInvisibleSpaces)
            if (text_.substr(pos_, space.utf8.size()) == space.utf8)
                Fail(token.at, std::string("neviditelný znak ") + space.message +
                                   " tu nemá co dělat; smažte ho, nebo ho nahraďte obyčejnou "
                                   "mezerou");
        if (IsNameStart(c) || NameCharacterLength() == 2)
            return ReadName(token);
        // A dot begins a number just when a digit follows: ".5" is a number, while the dot in
        // "a.b" is a punctuator.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
            return ReadNumber(token);
        if (c == '"')
            return ReadText(token);
        if (c == '\'')
            Fail(token.at, "znakové literály ('a') tu nejsou podporovány; text pište do uvozovek");
        for (std::string_view punctuator : kPunctuators) {
            // Near the end substr gives a shorter piece, which compares unequal instead of reading
            // past the text.
            if (text_.substr(pos_, punctuator.size()) == punctuator) {
                token.kind = TokenKind::Punctuator;
                token.text = punctuator;
                for (std::size_t i = 0; i < punctuator.size(); ++i)
                    Advance();
                return;
            }
        }
        // Nothing has matched by now, so the text is refused either way; this table merely gives a
        // more helpful message than the general one.
        for (const LookAlike& lookAlike : kTypographicLookAlikes)
            if (text_.substr(pos_, lookAlike.utf8.size()) == lookAlike.utf8)
                Fail(token.at, lookAlike.message);
        Fail(token.at, "neočekávaný znak " + Quoted(CharacterAt(pos_)));
    }

    // The whole UTF-8 character at `at`, or its byte in hexadecimal when it is not one.
    std::string CharacterAt(std::size_t at) const {
        const auto lead = static_cast<unsigned char>(text_[at]);
        // The lead byte tells the length. Bytes 0x80 to 0xC1 get 2 here, but the next line marks
        // them as invalid.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        for (std::size_t i = 1; valid && i < length; ++i)
            valid =
                at + i < text_.size() && (static_cast<unsigned char>(text_[at + i]) & 0xC0) == 0x80;
        // Control characters would not show in a message, so they are written as bytes too: 0x07
        // becomes "bajt 0x07".
        if (valid && lead >= 0x20 && lead != 0x7F)
            return std::string(text_.substr(at, length));
        static const char* digits = "0123456789ABCDEF";
        return std::string("bajt 0x") + digits[lead >> 4] + digits[lead & 15];
    }

    // How many bytes the name character at the reading position takes: 0 when none.
    std::size_t NameCharacterLength() const {
        if (IsNameChar(Peek()))
            return 1;
        // An ů at the end of a line does not count as a letter. In "x = aů" the name thus ends at
        // "a", and the next Read reports the missing semicolon.
        return IsAccentedLetter(TwoByteCharacter(text_.substr(pos_))) && !AtSemicolonLookAlike()
                   ? 2
                   : 0;
    }

    // ů or § at the end of a line, where a semicolon belongs, or a character that only looks
    // like one anywhere.
    const LookAlike* SemicolonLookAlikeHere() const {
        for (const LookAlike& lookAlike : kSemicolonLookAlikes) {
            if (text_.substr(pos_, lookAlike.utf8.size()) != lookAlike.utf8)
                continue;
            // The other two look-alikes are reported wherever they stand. These two must end the
            // line, because ů is an ordinary letter inside a name such as "průměr".
            if (lookAlike.utf8 != "\u016F" && lookAlike.utf8 != "\u00A7")
                return &lookAlike;
            std::size_t after = pos_ + lookAlike.utf8.size();
            while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t'))
                ++after;
            if (after == text_.size() || text_[after] == '\n' || text_[after] == '\r')
                return &lookAlike;
        }
        return nullptr;
    }
    bool AtSemicolonLookAlike() const { return SemicolonLookAlikeHere() != nullptr; }

    void ReadName(Token& token) {
        token.kind = TokenKind::Name;
        // Copies bytes, so a two-byte letter enters the name whole. Read comes here at a name
        // character, so the name is not empty.
        for (std::size_t length; (length = NameCharacterLength()) > 0;) {
            for (std::size_t i = 0; i < length; ++i) {
                token.text += Peek();
                Advance();
            }
        }
        // and, or, not: the operators' other spelling in C++
        for (const auto& [word, punctuator] : kAlternativeTokens) {
            if (token.text == word) {
                token.kind = TokenKind::Punctuator;
                token.text = punctuator;
            }
        }
    }

    bool AtDigit() const { return std::isdigit(static_cast<unsigned char>(Peek())) != 0; }
    // 1'000'000: a quote between two digits only separates them.
    bool AtDigitSeparator() const {
        // The digit before the quote has been read already, hence the look back into text_.
        // Hexadecimal digits count because both kinds of integer share this test.
        return Peek() == '\'' && pos_ > 0 &&
               std::isxdigit(static_cast<unsigned char>(text_[pos_ - 1])) &&
               std::isxdigit(static_cast<unsigned char>(Peek(1)));
    }

    // Gathers the characters generously and leaves the verdict to Floating or Integer. "1.2.3" is
    // taken whole here and refused there, so the error quotes all of it.
    void ReadNumber(Token& token) {
        const std::size_t start = pos_;
        bool floating = false;
        int base = 10;
        if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            base = 16;
            Advance();
            Advance();
            // In a hexadecimal number e is a digit, so 0x1e5 has no exponent and this branch does
            // not look for one.
            while (std::isxdigit(static_cast<unsigned char>(Peek())) || AtDigitSeparator())
                Advance();
        } else {
            while (AtDigit() || Peek() == '.' || AtDigitSeparator()) {
                floating = floating || Peek() == '.';
                Advance();
            }
            if (Peek() == 'e' || Peek() == 'E') {
                floating = true;
                Advance();
                if (Peek() == '+' || Peek() == '-')
                    Advance();
                while (AtDigit())
                    Advance();
            }
        }
        // The token keeps the separators and the 0x prefix for error messages; `digits` below is
        // the cleaned copy that gets converted.
        token.text = std::string(text_.substr(start, pos_ - start));
        if (NameCharacterLength() > 0)
            Suffix(token);
        std::string digits = token.text;
        std::erase(digits, '\'');
        if (floating)
            return Floating(token, digits);
        // A leading zero means octal, as in C++: 017 is 15. A lone 0 stays decimal, and a number
        // with a point or an exponent has left already, so 0.5 is not affected.
        if (base == 10 && digits.size() > 1 && digits[0] == '0')
            base = 8;
        Integer(token, base == 16 ? digits.substr(2) : digits, base);
    }

    // Each path ends in Fail, so ReadNumber goes on just when no name character follows the
    // number.
    void Suffix(const Token& number) const {
        const TextPosition at = number.at;
        const char c = Peek();
        if (c == 'f' || c == 'F')
            Fail(at, "typ float tu není podporován; pište čísla bez přípony f (budou typu double)");
        if (c == 'u' || c == 'U' || c == 'l' || c == 'L')
            Fail(at, "číslo s příponou " + Quoted(std::string(1, c)) + " tu není podporováno");
        std::size_t end = pos_;
        while (end < text_.size() && IsNameChar(text_[end]))
            ++end;
        const std::string name(text_.substr(pos_, end - pos_));
        // For "2x" the message quotes "2x" and offers "2 * x".
        Fail(at, Quoted(number.text + name) +
                     " není číslo ani název (název nesmí začínat číslicí); násobení se píše "
                     "hvězdičkou: " +
                     Quoted(number.text + " * " + name));
    }

    void Floating(Token& token, const std::string& digits) const {
        token.kind = TokenKind::Floating;
        const char* end = digits.data() + digits.size();
        // from_chars ignores the regional settings, so the decimal separator is a point on any
        // computer.
        const auto [stop, error] = std::from_chars(digits.data(), end, token.floating);
        if (error == std::errc::result_out_of_range) {
            // too small for a double (1e-400) is zero, as C++ takes it; too big is refused
            if (LeadingPowerOfTen(digits) < 0) {
                token.floating = 0;
                return;
            }
            Fail(token.at, "číslo " + Quoted(token.text) + " je pro typ double příliš velké");
        }
        // A stop before the end means that something was left over: "1.2.3" stops at the second
        // point and "1e" before the e.
        if (error != std::errc() || stop != end)
            Fail(token.at, "chybně zapsané číslo " + Quoted(token.text));
    }

    void Integer(Token& token, const std::string& digits, int base) const {
        token.kind = TokenKind::Integer;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, token.integer, base);
        // The value is read into 64 bits, so one slightly above int parses and is refused here
        // with the same message as one too big for 64 bits. The minus is a token of its own, so
        // 2147483648 is refused behind a minus too.
        if (error == std::errc::result_out_of_range ||
            (error == std::errc() && token.integer > std::numeric_limits<int>::max()))
            Fail(token.at, "číslo " + Quoted(token.text) + " se nevejde do typu int");
        // "0x" alone arrives with empty digits, and 08 stops at the 8, which is no octal digit.
        if (error != std::errc() || stop != end || digits.empty())
            Fail(token.at, "chybně zapsané číslo " + Quoted(token.text) +
                               (base == 8 ? " (číslo začínající nulou je osmičkové)" : ""));
    }

    void ReadText(Token& token) {
        token.kind = TokenKind::Text;
        Advance();
        for (;;) {
            // A text may not run over a line end. The error points to the opening quote, where the
            // learner has to look.
            if (AtEnd() || Peek() == '\n')
                Fail(token.at, "text nemá ukončovací uvozovky");
            const char c = Peek();
            Advance();
            if (c == '"')
                return;
            if (c != '\\') {
                // Bytes are copied as they stand, so characters of several bytes pass through
                // unchanged.
                token.text += c;
                continue;
            }
            token.text += Escaped(token.at);
        }
    }

    // Entered with the backslash already read. `at` is the start of the whole text, so an error in
    // a pair points there.
    char Escaped(TextPosition at) {
        if (AtEnd())
            Fail(at, "text nemá ukončovací uvozovky");
        const char c = Peek();
        Advance();
        switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case '0':
            return '\0';
        case '\\':
        case '"':
        case '\'':
            return c;
        default:
            Fail(at, "neznámá dvojice \\" + std::string(1, c) + " v textu");
        }
    }

    std::string_view text_;
    std::vector<std::string>* headers_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

} // namespace

std::vector<Token> Tokenize(std::string_view source, std::vector<std::string>* headers) {
    return Lexer(source, headers).Run();
}
