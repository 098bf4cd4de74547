/*
 * Holds a learner's progress in memory and carries it to and from a small file of tab-separated
 * lines. The constructor reads the file once, the noting methods change only memory, and nothing
 * reaches the disk until Save rewrites the file whole. The file keeps moments in a fixed form that
 * ParsedMoment reads back, while the free functions at the end word the same moments for people.
 */
#include "tryit/ExerciseProgress.h"

#include "Utf8Path.h"
#include "WholeFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kProgressFile[] = "/postup.txt";
// One mebibyte. ReadIfThere asks for one byte more, which is how it tells a file of exactly this
// size from a longer one.
constexpr std::size_t kLongestProgressFile = std::size_t{1} << 20;
constexpr char kChosenKey[] = "zvoleno";
constexpr char kSolvedKey[] = "vyřešeno";

String TwoDigits(int value) {
    return String("%1").arg(value, 2, 10, QChar('0'));
}

// "2026-12-16 10:42", as the progress file keeps a moment.
String StoredMoment(LocalMoment moment) {
    return String("%1-%2-%3 %4:%5")
        .arg(moment.year)
        .arg(TwoDigits(moment.month), TwoDigits(moment.day), TwoDigits(moment.hour),
             TwoDigits(moment.minute));
}

// "2026-12-16 10:42" read back; nullopt for anything else.
std::optional<LocalMoment> ParsedMoment(const std::string& text) {
    // Extraction skips the space between day and hour by itself. Numbers are read as decimal, so a
    // padded "08" gives 8.
    LocalMoment moment;
    char dash1 = 0, dash2 = 0, colon = 0;
    std::istringstream in(text);
    in >> moment.year >> dash1 >> moment.month >> dash2 >> moment.day >> moment.hour >> colon >>
        moment.minute;
    if (!in || dash1 != '-' || dash2 != '-' || colon != ':')
        return std::nullopt;
    return moment;
}

// A line's fields between tabs, an empty one at its end included ("zvoleno\t": free drawing).
std::vector<std::string> Fields(const std::string& line) {
    // "zvoleno\t" has its tab at 7, so start becomes 8, the length of the line; substr accepts
    // that and gives the empty second field. A line without tabs is one field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         start = tab + 1, tab = line.find('\t', start))
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The file's bytes, as UTF-8 text; "" when there is no such file or it cannot be read.
std::string ReadIfThere(const String& fileName) {
    // A missing file needs no test: the read fails, gcount is 0 and the text shrinks to nothing. A
    // file over the limit is dropped whole rather than cut within a line.
    std::ifstream file(PathOf(fileName), std::ios::binary);
    std::string bytes(kLongestProgressFile + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes.size() > kLongestProgressFile ? std::string() : bytes;
}

} // namespace

ExerciseProgress::ExerciseProgress(String folder) : folder_(std::move(folder)) {
    std::istringstream lines(ReadIfThere(folder_ + kProgressFile));
    for (std::string line; std::getline(lines, line);) {
        // The file is read as bytes, so Windows line ends leave a carriage return that would
        // otherwise become part of the last field and spoil a file name.
        if (line.ends_with('\r'))
            line.pop_back();
        const std::vector<std::string> fields = Fields(line);
        // Lines with another key or number of fields are passed over. If a key repeats, the last
        // choice wins, but the first moment stands for a solved exercise, since emplace does not
        // overwrite.
        if (fields.size() == 2 && fields[0] == kChosenKey)
            chosen_ = String::fromStdString(fields[1]);
        else if (fields.size() == 3 && fields[0] == kSolvedKey)
            if (const auto when = ParsedMoment(fields[2]))
                solved_.emplace(String::fromStdString(fields[1]), *when);
    }
}

// "osy.txt" gives "osy.cpp" in the folder; a name with another ending keeps it and has ".cpp"
// added.
String ExerciseProgress::CodeFile(const String& exerciseFile) const {
    String stem = exerciseFile;
    if (stem.endsWith(".txt"))
        stem.chop(4);
    return folder_ + "/" + stem + ".cpp";
}

std::optional<LocalMoment> ExerciseProgress::SolvedAt(const String& exerciseFile) const {
    const auto found = solved_.find(exerciseFile);
    if (found == solved_.end())
        return std::nullopt;
    return found->second;
}

void ExerciseProgress::NoteSolved(const String& exerciseFile, LocalMoment when) {
    solved_.emplace(exerciseFile, when);
}

void ExerciseProgress::Save() const {
    String text;
    // An empty choice is written too, as "zvoleno\t"; leaving it out would read back as nothing
    // chosen. Both values go into one arg call, so a "%1" within a file name is not taken for a
    // placeholder.
    if (chosen_)
        text += String("%1\t%2\n").arg(kChosenKey, *chosen_);
    for (const auto& [file, when] : solved_)
        text += String("%1\t%2\t%3\n").arg(kSolvedKey, file, StoredMoment(when));
    // The folder may not exist before the first save; an existing one is left as it is.
    std::filesystem::create_directories(PathOf(folder_));
    WriteWholeFile(folder_ + kProgressFile, text.toUtf8());
}

String MomentText(LocalMoment moment) {
    return String("%1. %2. %3 %4:%5")
        .arg(moment.day)
        .arg(moment.month)
        .arg(moment.year)
        .arg(TwoDigits(moment.hour), TwoDigits(moment.minute));
}

String ResultLine(int number, const std::optional<LocalMoment>& solved) {
    const String exercise = String("Úloha %1 – ").arg(number);
    return solved ? exercise + "vyřešeno " + MomentText(*solved) : exercise + "nevyřešeno";
}

String ProgressReport(const String& setName, const std::vector<ExerciseOutcome>& outcomes) {
    String report = "Kreslení grafů – postup v úlohách\n" + String("Sada: %1\n\n").arg(setName);
    int solved = 0;
    // Numbers follow the order given, starting from 1, so they match the list in the window. With
    // three outcomes and one solved the last line reads "Vyřešeno 1 z 3."
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const ExerciseOutcome& outcome = outcomes[i];
        solved += outcome.solved ? 1 : 0;
        report +=
            ResultLine(static_cast<int>(i) + 1, outcome.solved) + " (" + outcome.title + ")\n";
    }
    return report + String("\nVyřešeno %1 z %2.\n").arg(solved).arg(outcomes.size());
}
