// The real program against bad lesson files: each lesson file in turn replaced by each kind
// of bad input, the course clicked through by a learner on the virtual clock, in a process
// of its own that ends by closing the window at some moment of the course. For every run:
// no tick takes longer than kTickBound, the process neither hangs nor crashes and exits
// with 0, at most one error report is open at a time and each says what went wrong, and a
// failed load leaves the text box as it was.
//
// The table is run as one GoogleTest case per kind of bad input; each runs the nine files.
// Run the program itself for the whole table's figures at the end.
#include "Application.h"
#include "ErrorReport.h"
#include "ProgramOnVirtualClock.h"
#include "ReportBoxes.h"
#include "RowNames.h"
#include "StringType.h"
#include "TemporaryWorkingDirectory.h"
#include "ToolkitForTests.h"
#include "VirtualClock.h"
#include "lessons/LessonFiles.h"
#include "window/Unit1.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The longest that one tick may take here, in the sanitizer build; a hang is a run that
// does not end within kRunBound.
constexpr auto kTickBound = 1000ms;
constexpr auto kRunBound = 120s;
constexpr qsizetype kBoxCapacity = qsizetype{256} * 1024;
constexpr const char* kTitle = "kresleni-grafu";

std::string ShownTextOf(const std::string& name) {
    return name + " text";
}
std::string Utf8FileOf(const std::string& text) {
    std::string bytes = "\xEF\xBB\xBF";
    return bytes.append(text);
}
std::string Utf8(const String& text) {
    return text.toStdString();
}
std::size_t HashOf(const String& text) {
    return std::hash<std::u16string_view>{}(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// What may happen to the bad file while the course runs.
enum class During {
    Nothing,
    DeletedBeforeItsSecondLoad, // for the labels of lessons 3 and 4: within one tick
    TruncatedBetweenTicks,
    ReplacedBetweenTicks,
};

// ---------------------------------------------------------------------------------------
// The child: the program, clicked through by a learner.

// Deletes the file named here just before the program opens it for the second time: the
// lesson files are opened by their bare names, with open(2), and only by the text loads.
std::string deleteOnSecondOpen;
int opensOfTheFile = 0;

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    using Open = int (*)(const char*, int, ...);
    static const auto realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (!deleteOnSecondOpen.empty() && deleteOnSecondOpen == path && ++opensOfTheFile == 2)
        ::unlink(path);
    return realOpen(path, flags, mode);
}

namespace {

// The program's own report boxes, watched: every report, and the text box's text at the
// moment each was made (when the failed load has just ended its tick).
class WatchedReporter : public ErrorReporter {
  public:
    struct Made {
        String text;
        String boxText;
    };
    std::vector<Made> made;

    void Report(const QString& title, const QString& text) override {
        made.push_back({text, Form1 ? Form1->Memo1->Text() : String()});
        boxes_.Report(title, text);
    }

  private:
    MessageBoxReporter boxes_;
};

bool IsLabelFile(const std::string& file) {
    return file == LessonFile::XLabels || file == LessonFile::YLabels;
}

// What the box showed just before the load that failed in a tick that began with `before`:
// the text of the load before it in the same tick, if there was one.
String ShownBeforeTheFailedLoad(const String& before, const std::string& file, During during) {
    if (file == LessonFile::XAxis || file == LessonFile::YAxis)
        return String::fromStdString(ShownTextOf(LessonFile::AxesIntro));
    if (during == During::DeletedBeforeItsSecondLoad && IsLabelFile(file))
        return String::fromStdString(ShownTextOf(file));
    return before;
}

void DropPrivileges() {
    if (::geteuid() != 0)
        return; // the file's missing permission holds for its owner too
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        std::cout << "fail cannot drop the privileges: " << std::strerror(errno) << "\n";
        std::exit(3);
    }
}

void ChangeBetweenTicks(const std::string& file, During during, int tick) {
    if (tick % 10 != 0)
        return;
    if (during == During::TruncatedBetweenTicks) {
        const auto size = static_cast<off_t>(fs::file_size(file));
        if (::truncate(file.c_str(), size == 0 ? 0 : (size * 7 / 10 + tick) % (size + 1)) != 0)
            std::cout << "fail cannot truncate\n";
    } else if (during == During::ReplacedBetweenTicks) {
        std::ofstream(file + ".new", std::ios::binary)
            << (tick % 20 == 0 ? Utf8FileOf("nový text " + std::to_string(tick))
                               : "star\xFD text " + std::to_string(tick)); // windows-1250
        fs::rename(file + ".new", file);
    }
}

// The course: the learner clicks the button as soon as it comes back (unless a report is
// open, which blocks the window), answers each report after 7 s, and at `closeAtMs`
// answers any open report and closes the window. Prints what it saw; returns the exit code.
int RunCourse(const std::string& file, During during, int closeAtMs, bool unprivileged) {
    if (unprivileged)
        DropPrivileges();
    if (during == During::DeletedBeforeItsSecondLoad)
        deleteOnSecondOpen = file;
    int argc = 1;
    char name[] = "kresleni-grafu";
    char* argv[] = {name, nullptr};
    ToolkitForTests toolkit(argc, argv);
    auto reporterOwned = std::make_unique<WatchedReporter>();
    WatchedReporter& reporter = *reporterOwned;
    ProgramOnVirtualClock program(std::move(reporterOwned), kTitle);
    VirtualClock& clock = program.Clock();
    TApplication& application = program.Application();
    Form1->Show();
    application.ProcessMessages();

    const auto nowMs = [&clock] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now()).count();
    };
    std::set<std::size_t> shown;
    std::chrono::steady_clock::duration slowest{};
    std::size_t mostOpen = 0;
    long long reportOpenedAt = -1;
    int clicks = 0, ticks = 0;
    Form1->Button1->Click();
    ++clicks;
    while (nowMs() < closeAtMs) {
        const String before = Form1->Memo1->Text();
        const std::size_t reportsBefore = reporter.made.size();
        const auto start = std::chrono::steady_clock::now();
        if (!clock.RunNextWakeUp())
            break;
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        ++ticks;
        application.ProcessMessages();

        if (reporter.made.size() > reportsBefore) {
            const String expected = ShownBeforeTheFailedLoad(before, file, during);
            if (reporter.made.back().boxText != expected)
                std::cout << "fail the failed load changed the box from \"" << Utf8(expected)
                          << "\" to \"" << Utf8(reporter.made.back().boxText) << "\"\n";
        }
        shown.insert(HashOf(Form1->Memo1->Text()));
        const std::size_t open = OpenReportBoxes().size();
        mostOpen = std::max(mostOpen, open);
        if (open > 0 && reportOpenedAt < 0)
            reportOpenedAt = nowMs();
        if (open > 0 && nowMs() - reportOpenedAt >= 7000) {
            AnswerReportBoxes();
            reportOpenedAt = -1;
        }
        if (open == 0 && clicks < 6 && Form1->Button1->Enabled()) {
            Form1->Button1->Click();
            ++clicks;
        }
        ChangeBetweenTicks(file, during, ticks);
    }

    for (const auto& report : reporter.made)
        std::cout << "report " << Utf8(report.text) << "\n";
    std::cout << "summary ticks " << ticks << " slowest-us "
              << std::chrono::duration_cast<std::chrono::microseconds>(slowest).count()
              << " most-open " << mostOpen << " lessons " << clicks << "\nshown";
    for (const std::size_t hash : shown)
        std::cout << " " << hash;
    std::cout << "\n";
    AnswerReportBoxes();
    const int code = CloseAndRun(application, *Form1);
    std::cout << "exit " << code << std::endl;
    return code;
}

// ---------------------------------------------------------------------------------------
// The table, run from the parent.

enum class Outcome { Shows, OpenFails, TooLong };

// Why an open fails: the system's description of an error number, read when it is
// compared, in the language of the regional settings then in force, or a text of our own.
struct Reason {
    Reason() = default;
    Reason(const char* ownText) : text(ownText) {}
    int error = 0;
    const char* text = "";
    std::string Text() const { return error != 0 ? std::strerror(error) : text; }
};
Reason SystemReason(int error) {
    Reason reason;
    reason.error = error;
    return reason;
}

struct BadInput {
    const char* name;
    std::function<void(const std::string& file)> make; // in the working directory
    Outcome outcome;
    std::optional<std::u16string> shows = {}; // the text the box shows, where it is plain
    Reason reason = {};                       // why the open fails
    During during = During::Nothing;
    bool unprivileged = false;
};

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}
std::string LongUtf8Text(const std::string& file) {
    std::string text = Utf8FileOf(ShownTextOf(file) + "\r\n");
    while (text.size() < 8192)
        text += "Příliš žluťoučký kůň úpěl ďábelské ódy.\r\n";
    return text;
}

const std::vector<BadInput>& BadInputs() {
    static const std::vector<BadInput> inputs = {
        {"nothing", [](const std::string&) {}, Outcome::OpenFails, {}, SystemReason(ENOENT)},
        {"directory",
         [](const std::string& f) { fs::create_directory(f); },
         Outcome::OpenFails,
         {},
         SystemReason(EISDIR)},
        {"fifo",
         [](const std::string& f) { ::mkfifo(f.c_str(), 0644); },
         Outcome::OpenFails,
         {},
         "Not a regular file"},
        {"link_to_dev_zero",
         [](const std::string& f) { fs::create_symlink("/dev/zero", f); },
         Outcome::OpenFails,
         {},
         "Not a regular file"},
        {"link_to_dev_urandom",
         [](const std::string& f) { fs::create_symlink("/dev/urandom", f); },
         Outcome::OpenFails,
         {},
         "Not a regular file"},
        {"dangling_link",
         [](const std::string& f) { fs::create_symlink("nowhere.txt", f); },
         Outcome::OpenFails,
         {},
         SystemReason(ENOENT)},
        {"sparse_2_gib",
         [](const std::string& f) {
             WriteBytes(f, "");
             fs::resize_file(f, std::uintmax_t{2} << 30);
         },
         Outcome::Shows, u""},
        {"just_over_the_capacity",
         [](const std::string& f) { WriteBytes(f, std::string(kBoxCapacity + 1, 'y')); },
         Outcome::TooLong},
        {"invalid_utf8_behind_the_mark",
         [](const std::string& f) { WriteBytes(f, Utf8FileOf("dobr\xC3\xBD \xC3(\xA1")); },
         Outcome::Shows, u""},
        {"utf8_cut_off_at_the_end",
         [](const std::string& f) { WriteBytes(f, Utf8FileOf("k\xC5\xAF\xC5")); }, Outcome::Shows,
         u""},
        {"mark_alone", [](const std::string& f) { WriteBytes(f, "\xEF\xBB\xBF"); }, Outcome::Shows,
         u""},
        {"utf16_with_an_odd_byte",
         [](const std::string& f) { WriteBytes(f, std::string("\xFF\xFEh\0i\0!", 7)); },
         Outcome::Shows, u"hi"},
        {"utf16_with_lone_surrogates",
         [](const std::string& f) { WriteBytes(f, std::string("\xFE\xFF\xDC\x00\0a\xD8\x00", 8)); },
         Outcome::Shows, std::u16string{u'\xDC00', u'a', u'\xD800'}},
        {"all_256_byte_values",
         [](const std::string& f) {
             std::string bytes;
             for (int b = 1; b <= 256; ++b)
                 bytes += static_cast<char>(b & 0xFF);
             WriteBytes(f, bytes);
         },
         Outcome::Shows},
        {"random_bytes", [](const std::string& f) { WriteBytes(f, RandomBytes(1 << 16, 11)); },
         Outcome::Shows},
        {"nul_bytes", [](const std::string& f) { WriteBytes(f, std::string(4096, '\0')); },
         Outcome::Shows, u""},
        {"text_a_nul_and_a_mebibyte",
         [](const std::string& f) {
             WriteBytes(f, std::string("ab\0", 3) + RandomBytes(1 << 20, 12));
         },
         Outcome::Shows, u"ab"},
        {"mark_and_a_mebibyte_of_invalid_bytes",
         [](const std::string& f) { WriteBytes(f, Utf8FileOf(std::string(1 << 20, '\xFF'))); },
         Outcome::Shows, u""},
        {"no_read_permission",
         [](const std::string& f) {
             WriteBytes(f, Utf8FileOf(ShownTextOf(f)));
             fs::permissions(f, fs::perms::none);
         },
         Outcome::OpenFails,
         {},
         SystemReason(EACCES),
         During::Nothing,
         true},
        {"deleted_before_its_second_load",
         [](const std::string& f) { WriteBytes(f, Utf8FileOf(ShownTextOf(f))); },
         Outcome::OpenFails,
         {},
         SystemReason(ENOENT),
         During::DeletedBeforeItsSecondLoad},
        {"truncated_while_the_course_runs",
         [](const std::string& f) { WriteBytes(f, LongUtf8Text(f)); },
         Outcome::Shows,
         {},
         {},
         During::TruncatedBetweenTicks},
        {"replaced_while_the_course_runs",
         [](const std::string& f) { WriteBytes(f, LongUtf8Text(f)); },
         Outcome::Shows,
         {},
         {},
         During::ReplacedBetweenTicks},
    };
    return inputs;
}

// When each file's lesson has ended, the learner clicking at once: the earliest moment to
// close at for the file to have been loaded.
int LessonOverMs(const std::string& file) {
    if (file == LessonFile::AxesIntro || file == LessonFile::XAxis || file == LessonFile::YAxis)
        return 20500;
    if (file == LessonFile::XMarks || file == LessonFile::XLabels)
        return 25600;
    if (file == LessonFile::YMarks || file == LessonFile::YLabels)
        return 30700;
    if (file == LessonFile::Sine)
        return 34400;
    return 38000;
}

// Some moment from the end of the file's lesson to a minute into the course, a different
// one for every run.
int CloseMomentFor(const std::string& input, const std::string& file) {
    const int earliest = LessonOverMs(file);
    const std::size_t spread = std::hash<std::string>{}(input + "/" + file);
    return earliest + static_cast<int>(spread % static_cast<std::size_t>(60000 - earliest));
}

// What one run showed.
struct ChildRun {
    bool hung = false, crashed = false;
    int exitCode = -1;
    std::string output, errors;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs this program as the child in `dir`, and waits for it at most kRunBound.
ChildRun RunChild(const fs::path& dir, const std::vector<std::string>& arguments) {
    const fs::path out = dir.parent_path() / (dir.filename().string() + ".out");
    const fs::path err = dir.parent_path() / (dir.filename().string() + ".err");
    std::vector<std::string> args = {"/proc/self/exe", "--run-course"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0 ||
            ::chdir(dir.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ChildRun run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kRunBound;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.hung = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    run.crashed = !run.hung && !WIFEXITED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadAll(out);
    run.errors = ReadAll(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0)
            lines.push_back(line.substr(start.size()));
    return lines;
}

// The lesson files that each row replaces in turn: all nine, or under other regional
// settings, where only the system's description of the error can change and it is the same
// whichever file failed, the one that a tick loads twice, where every row reports.
std::vector<const char*> filesOfARow(LessonFile::All.begin(), LessonFile::All.end());

// The figures of the whole table, printed once every row has run.
struct Figures {
    int runs = 0, hangs = 0, crashes = 0, reports = 0;
    std::size_t mostOpen = 0;
    long long slowestTickUs = 0;
    std::set<std::string> inputs;
};
Figures figures;

class FiguresPrinter : public testing::Environment {
  public:
    void TearDown() override {
        if (figures.runs == 0)
            return;
        std::cout << "bad-input matrix: " << figures.runs << " runs (" << figures.inputs.size()
                  << " kinds of bad input x " << filesOfARow.size() << " files), " << figures.hangs
                  << " hangs, " << figures.crashes << " crashes, " << figures.reports
                  << " reports, at most " << figures.mostOpen << " open at once, slowest tick "
                  << static_cast<double>(figures.slowestTickUs) / 1000.0 << " ms\n";
    }
};

class BadInputMatrix : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputMatrix, EachLessonFileInTurnNeitherHangsNorCrashesNorPilesUpReports) {
    const BadInput& input = GetParam();
    for (const char* file : filesOfARow) {
        SCOPED_TRACE(file);
        TemporaryWorkingDirectory dir;
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
        for (const char* other : LessonFile::All)
            if (std::string_view(other) != file)
                dir.Write(other, Utf8FileOf(ShownTextOf(other)));
        input.make(file);
        const int closeAt = CloseMomentFor(input.name, file);

        const ChildRun run =
            RunChild(dir.Path(), {file, std::to_string(static_cast<int>(input.during)),
                                  std::to_string(closeAt), input.unprivileged ? "1" : "0"});

        ++figures.runs;
        figures.inputs.insert(input.name);
        figures.hangs += run.hung;
        figures.crashes += run.crashed || (run.exitCode != 0 && !run.hung);
        EXPECT_FALSE(run.hung) << "no end within " << kRunBound.count() << " s";
        EXPECT_FALSE(run.crashed) << run.errors;
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(LinesStartingWith(run.output, "exit "), std::vector<std::string>{"0"})
            << run.output;
        EXPECT_EQ(LinesStartingWith(run.output, "fail "), std::vector<std::string>{});

        std::istringstream summary(LinesStartingWith(run.output, "summary ").empty()
                                       ? std::string()
                                       : LinesStartingWith(run.output, "summary ").front());
        std::string word;
        int ticks = 0, lessons = 0;
        long long slowestUs = -1;
        std::size_t mostOpen = 99;
        summary >> word >> ticks >> word >> slowestUs >> word >> mostOpen >> word >> lessons;
        figures.mostOpen = std::max(figures.mostOpen, mostOpen);
        figures.slowestTickUs = std::max(figures.slowestTickUs, slowestUs);
        EXPECT_GT(ticks, 0);
        EXPECT_GE(slowestUs, 0);
        EXPECT_LE(std::chrono::microseconds(slowestUs), kTickBound);
        EXPECT_LE(mostOpen, 1u) << "reports open at once";

        const String path = String::fromStdString((dir.Path() / file).string());
        const std::string expected =
            input.outcome == Outcome::TooLong
                ? "Text exceeds memo capacity."
                : Utf8(ErrorReportText(String("Cannot open file \"%1\". %2")
                                           .arg(path, String::fromStdString(input.reason.Text()))));
        const auto reports = LinesStartingWith(run.output, "report ");
        figures.reports += static_cast<int>(reports.size());
        for (const std::string& report : reports)
            EXPECT_EQ(report, expected);
        // Those that came while a report was open went to standard error.
        for (const std::string& report : LinesStartingWith(run.errors, std::string(kTitle) + ": "))
            EXPECT_EQ(report, expected);
        const bool loadedMoreThanOnce =
            std::string_view(file) == LessonFile::AxesIntro || IsLabelFile(file);
        if (input.outcome == Outcome::Shows) {
            EXPECT_TRUE(reports.empty());
        } else if (input.during != During::DeletedBeforeItsSecondLoad || loadedMoreThanOnce) {
            EXPECT_FALSE(reports.empty());
        }

        if (input.shows) {
            const String text(reinterpret_cast<const QChar*>(input.shows->data()),
                              static_cast<qsizetype>(input.shows->size()));
            std::set<std::size_t> shown;
            for (const std::string& line : LinesStartingWith(run.output, "shown")) {
                std::istringstream hashes(line);
                for (std::size_t hash = 0; hashes >> hash;)
                    shown.insert(hash);
            }
            EXPECT_TRUE(shown.contains(HashOf(text))) << "the box never showed the file's text";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInputMatrix, testing::ValuesIn(BadInputs()), NameOfRow());

// The rows whose reports hold the system's own description of an error, the one text in
// them that the regional settings change: a GoogleTest filter of their cases.
std::string RowsWithSystemTexts() {
    std::ostringstream filter; // not string concatenation, on which GCC's -O3 warns falsely
    const char* separator = "";
    for (const BadInput& input : BadInputs())
        if (input.reason.error != 0) {
            filter << separator << "Inputs/BadInputMatrix.*/" << input.name;
            separator = ":";
        }
    return filter.str();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 6 && std::string_view(argv[1]) == "--run-course")
        return RunCourse(argv[2], static_cast<During>(std::stoi(argv[3])), std::stoi(argv[4]),
                         std::string_view(argv[5]) == "1");
    // The system's descriptions of errors in the language the program's runs use: the
    // toolkit sets the C library's locale from the environment there.
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    // --rows-with-system-texts: only those rows, each with one file, as the run under other
    // regional settings needs; the others show texts of the program's own.
    if (argc == 2 && std::string_view(argv[1]) == "--rows-with-system-texts") {
        GTEST_FLAG_SET(filter, RowsWithSystemTexts());
        filesOfARow = {LessonFile::AxesIntro};
    } else if (argc != 1) {
        std::cerr << "usage: " << argv[0] << " [--rows-with-system-texts] [GoogleTest flags]\n";
        return 2;
    }
    testing::AddGlobalTestEnvironment(new FiguresPrinter);
    return RUN_ALL_TESTS();
}
