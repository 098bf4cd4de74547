/*
 * Reads an exercise from the bytes of a text file and gives either the finished exercise or a
 * Czech sentence telling the user why the file cannot be used. The bytes are checked for size and
 * encoding first, then cut into sections at the header lines, and only then are the sections
 * checked and turned into fields. The first problem found ends the work, so one reason is reported
 * at a time.
 */
#include "exercises/ExerciseFile.h"

#include <array>
#include <optional>
#include <sstream>

namespace {

// The order must match kHeaders, because HeaderOf turns an index there straight into a Section.
enum Section { Title, Start, Task, Code, Solution, SectionCount };

constexpr std::array<std::string_view, SectionCount> kHeaders = {
    "Název:", "Start:", "Zadání:", "Kód:", "Řešení:"};

String Utf8(std::string_view text) {
    return String::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

String Quoted(std::string_view header) {
    return "„" + Utf8(header) + "“";
}

// Whether the bytes are UTF-8 throughout: decoded and encoded again, they come back unchanged.
bool IsUtf8(std::string_view bytes) {
    // Bytes that are not valid decode to the replacement character, which encodes to other bytes
    // than those read.
    const QByteArray again = Utf8(bytes).toUtf8();
    return std::string_view(again.constData(), static_cast<std::size_t>(again.size())) == bytes;
}

// The result points into the caller's text, which has to outlive it.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The lines of a section without the blank lines around them, each ending in a newline.
std::string Block(std::string_view text) {
    std::string block;
    std::istringstream lines{std::string(text)};
    // Blank lines wait here until a line with text follows, so those inside the block are kept and
    // those at its end are lost. "\n  a\n\nb\n\n" becomes "  a\n\nb\n"; indentation stays.
    std::string pending;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (Trimmed(line).empty()) {
            if (!block.empty())
                pending += '\n';
            continue;
        }
        block += pending + line + '\n';
        pending.clear();
    }
    return block;
}

// A header counts only at the very start of a line, but there it counts everywhere, even within a
// section's code or task.
std::optional<Section> HeaderOf(std::string_view line) {
    for (std::size_t section = 0; section < kHeaders.size(); ++section)
        if (line.starts_with(kHeaders[section]))
            return static_cast<Section>(section);
    return std::nullopt;
}

// "čistá plocha" is 0, "po lekci n" is n; anything else none.
std::optional<int> StartLesson(std::string_view value) {
    if (value == "čistá plocha")
        return 0;
    constexpr std::string_view afterLesson = "po lekci ";
    // Room for exactly one digit, so "po lekci 10" is refused.
    if (value.size() == afterLesson.size() + 1 && value.starts_with(afterLesson)) {
        const char digit = value.back();
        if (digit >= '1' && digit <= '6')
            return digit - '0';
    }
    return std::nullopt;
}

// No value means that the header never came; a blank text means that it came with nothing after
// it.
struct Sections {
    std::array<std::optional<std::string>, SectionCount> text;
};

// The sections' texts, or the reason the lines do not make sections.
std::variant<Sections, String> SplitSections(std::string_view text) {
    Sections sections;
    std::optional<Section> current;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (const auto header = HeaderOf(line)) {
            // Even an empty first section makes the second one a duplicate.
            if (sections.text[*header])
                return String("oddíl %1 je v souboru podruhé (řádek %2)")
                    .arg(Quoted(kHeaders[*header]))
                    .arg(number);
            current = header;
            // What follows the header on its own line is the section's first line: "Start: po
            // lekci 3" gives " po lekci 3\n".
            sections.text[*current] = line.substr(kHeaders[*header].size()) + '\n';
        } else if (current) {
            *sections.text[*current] += line + '\n';
        } else if (!Trimmed(line).empty()) {
            return String("řádek %1 nepatří k žádnému oddílu: soubor má začínat řádkem %2")
                .arg(number)
                .arg(Quoted(kHeaders[Title]));
        }
    }
    return sections;
}

} // namespace

std::variant<Exercise, String> ParseExercise(std::string_view bytes) {
    if (bytes.size() > kLargestExerciseFile)
        return String("soubor je příliš velký (úloha smí mít nejvýše %1 KiB)")
            .arg(kLargestExerciseFile / 1024);
    // The mark has to go before the split, or the first line would not begin with its header.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (!IsUtf8(bytes))
        return String("soubor není uložen v kódování UTF-8");
    auto split = SplitSections(bytes);
    if (const String* reason = std::get_if<String>(&split))
        return *reason;
    const Sections& sections = std::get<Sections>(split);
    // Code is left out because it is optional. The order here decides which missing section is
    // named first.
    for (const Section required : {Title, Start, Task, Solution}) {
        if (!sections.text[required])
            return String("chybí oddíl %1").arg(Quoted(kHeaders[required]));
        if (Trimmed(*sections.text[required]).empty())
            return String("oddíl %1 je prázdný").arg(Quoted(kHeaders[required]));
    }
    const std::string_view start = Trimmed(*sections.text[Start]);
    const std::optional<int> lesson = StartLesson(start);
    if (!lesson)
        return String("neznámý výchozí obrázek „%1“: napište „čistá plocha“ nebo „po lekci 1“ "
                      "až „po lekci 6“")
            .arg(Utf8(start));
    Exercise exercise;
    exercise.title = Utf8(Trimmed(*sections.text[Title]));
    // Block has already dropped the carriage returns; trimming then takes off the last newline
    // too.
    exercise.task = Utf8(Block(*sections.text[Task])).trimmed();
    exercise.startLesson = *lesson;
    // The default stands in only for an absent section; a header with nothing under it gives empty
    // start code.
    exercise.startCode = sections.text[Code] ? Block(*sections.text[Code]) : kDefaultStartCode;
    exercise.solution = Block(*sections.text[Solution]);
    return exercise;
}
