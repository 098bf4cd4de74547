/*
 * Makes exercise files ready to be worked. A folder's text files are listed in sorted order, and
 * each is read as bytes, parsed and given its own start picture; its solution is then run once on
 * a copy of that picture, and what the run leaves becomes the target. Every stage hands on either
 * its result or a Czech reason in a variant, so a file that fails ends as one entry among the
 * problems and the loop goes on with the next.
 */
#include "exercises/ExerciseSet.h"

#include "Utf8Path.h"
#include "exercises/ProgramRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

bool SamePicture(const TBitmap& one, const TBitmap& other) {
    if (one.Width() != other.Width() || one.Height() != other.Height())
        return false;
    for (int y = 0; y < one.Height(); ++y)
        for (int x = 0; x < one.Width(); ++x)
            if (one.Canvas()->Pixel(x, y) != other.Canvas()->Pixel(x, y))
                return false;
    return true;
}

// The file's bytes, at most one more than an exercise may have, or the reason there are none.
std::variant<std::string, String> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return String("soubor nelze číst");
    // The one byte over the limit is what lets ParseExercise see that a file is too large: a file
    // of several megabytes is cut to 65,537 bytes, is still refused, and is never read whole.
    std::string bytes(kLargestExerciseFile + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file ends the read early, so gcount gives its true length and the zero padding is
    // cut off. An empty file gives an empty string, which the parser refuses.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::vector<fs::path> ExerciseFiles(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code nothing is thrown: a folder that cannot be opened ends the loop at once.
    // is_directory writes to the same variable, but increment sets it anew before the condition
    // reads it.
    for (fs::directory_iterator entry(PathFromUtf8(folder), error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == ".txt" && !entry->is_directory(error))
            files.push_back(entry->path());
    // A directory iterator promises no order, so the order that the set keeps is made here.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::variant<ReadyExercise, String> PrepareExercise(std::string_view bytes,
                                                    const ProgramSetting& setting,
                                                    const CoursePictures& coursePictures,
                                                    RunLimits limits) {
    auto parsed = ParseExercise(bytes);
    if (String* reason = std::get_if<String>(&parsed))
        return *reason;
    ReadyExercise ready;
    ready.exercise = std::move(std::get<Exercise>(parsed));
    const int lesson = ready.exercise.startLesson;
    if (lesson == 0) {
        ready.startPicture = CleanSurface(setting);
    } else {
        // An empty function is not called, as that would throw; it counts as having no picture for
        // the lesson.
        const TBitmap* course = coursePictures ? coursePictures(lesson) : nullptr;
        if (!course)
            return String("obrázek kurzu po lekci %1 není k dispozici").arg(lesson);
        // A copy, because the pointer stays the caller's while the exercise owns its pictures.
        ready.startPicture = std::make_unique<TBitmap>(course->Width(), course->Height());
        ready.startPicture->Assign(*course);
    }
    ProgramOutcome solved =
        RunOnPicture(ready.exercise.solution, setting, *ready.startPicture, limits);
    if (!solved.Finished())
        return "řešení nejde spustit, " + solved.failure;
    // A solution that draws white on white fails here too: with such a target, the untouched start
    // picture would already be correct.
    if (SamePicture(*solved.picture, *ready.startPicture))
        return String("řešení na výchozím obrázku nic nenakreslí");
    ready.target = std::move(solved.picture);
    return ready;
}

ExerciseSet LoadExerciseFolder(const std::string& folder, const ProgramSetting& setting,
                               const CoursePictures& coursePictures, RunLimits limits) {
    ExerciseSet set;
    for (const fs::path& path : ExerciseFiles(folder)) {
        const String name = TextOf(path.filename());
        auto bytes = ReadBytes(path);
        auto ready =
            std::holds_alternative<String>(bytes)
                ? std::variant<ReadyExercise, String>(std::get<String>(bytes))
                : PrepareExercise(std::get<std::string>(bytes), setting, coursePictures, limits);
        if (String* reason = std::get_if<String>(&ready)) {
            set.problems.push_back({name, *reason});
        } else {
            // PrepareExercise sees only bytes, so the name is added here, before the exercise is
            // moved into the set; its unique_ptr members rule out a copy.
            std::get<ReadyExercise>(ready).fileName = name;
            set.exercises.push_back(std::move(std::get<ReadyExercise>(ready)));
        }
    }
    return set;
}
