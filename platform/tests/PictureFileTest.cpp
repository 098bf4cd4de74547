/*
 * Checks that pictures survive files, the clipboard and bulk colour access without a changed
 * pixel, and that a failed save leaves the folder as it was. PaintSample makes the reference
 * picture, and Differences, Entries and Bytes compare pictures, folder listings and file contents.
 * To fail a save midway, SaveInterrupted sets the failing globals, and the write, fsync and close
 * defined here consult them on each call in the process. The globals have to be cleared again
 * before a save that should succeed.
 */
#include "Clipboard.h"
#include "Exceptions.h"
#include "Image.h"
#include "Printers.h"
#include "RowNames.h"
#include "TemporaryWorkingDirectory.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// A save that the system lets down after the new file has been created: a full disk while
// writing, a device error when the file is flushed, or an error that comes with closing it
// (as network file systems report delayed write errors). The test program's own write,
// fsync and close stand in front of the C library's, as the bad-input matrix does with
// open, and fail the call chosen here once, for WholeFile's new file beside the target
// (a name ending in ".part"); every other call passes through.
enum class SystemCall { None, Write, Fsync, Close };

// Atomic because the replaced functions serve the whole process, including any threads its
// libraries start. failingCall selects the call, failingError is the errno it reports, and
// failuresMade lets a test confirm that the failure really took place.
std::atomic<SystemCall> failingCall{SystemCall::None};
std::atomic<int> failingError{0};
std::atomic<int> failuresMade{0};

// On Linux this link leads from a descriptor to the path it was opened with. readlink adds no
// terminating zero, so the view is built from the returned length; an error gives -1 and counts as
// no match.
bool IsNewFileBesideTheTarget(int descriptor) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path);
    return length > 0 &&
           std::string_view(path, static_cast<std::size_t>(length)).ends_with(".part");
}

// Whether this call is the one to fail; it fails once.
bool FailsNow(SystemCall call, int descriptor) {
    // The chosen call is compared first, so ordinary calls skip the lookup of the path.
    if (failingCall.load() != call || !IsNewFileBesideTheTarget(descriptor))
        return false;
    // Cleared before the failure is reported, so that closing and removing the new file afterwards
    // works normally.
    failingCall = SystemCall::None;
    ++failuresMade;
    return true;
}

// RTLD_NEXT looks for the name after this program, which finds the C library's function. A plain
// call by name would come back to the replacement and recurse without end.
template <class Function> Function RealCall(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// While a write failure is set, a call for more than one byte on the new file is cut to half and a
// call for one byte fails. A caller that retries the rest of 8 bytes gets 4, 2 and 1 written and
// then the error, so partial writes are exercised too. The short writes are not counted in
// failuresMade.
extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto realWrite = RealCall<ssize_t (*)(int, const void*, size_t)>("write");
    if (count > 1 && failingCall.load() == SystemCall::Write &&
        IsNewFileBesideTheTarget(descriptor)) {
        // Half of the bytes reach the disk, which is full by then: the next write fails.
        failingCall = SystemCall::None;
        const ssize_t written = realWrite(descriptor, bytes, count / 2);
        failingCall = SystemCall::Write;
        return written;
    }
    if (FailsNow(SystemCall::Write, descriptor)) {
        errno = failingError;
        return -1;
    }
    return realWrite(descriptor, bytes, count);
}

extern "C" int fsync(int descriptor) {
    static const auto realFsync = RealCall<int (*)(int)>("fsync");
    if (FailsNow(SystemCall::Fsync, descriptor)) {
        errno = failingError;
        return -1;
    }
    return realFsync(descriptor);
}

extern "C" int close(int descriptor) {
    static const auto realClose = RealCall<int (*)(int)>("close");
    // The check has to come before the real close, because afterwards the descriptor no longer
    // leads to a path.
    if (FailsNow(SystemCall::Close, descriptor)) {
        realClose(descriptor); // the descriptor is gone all the same
        // Set after the real close, which could overwrite errno.
        errno = failingError;
        return -1;
    }
    return realClose(descriptor);
}

namespace {

namespace fs = std::filesystem;

// Small enough for PaintSample's colours to fit in a byte: the first component reaches at most 12
// * 19 + 6 = 234, the second falls no lower than 255 - 12 * 7 = 171, and the third reaches 6 * 37
// + 1 = 223. A larger picture needs other factors. Unequal sides also reveal swapped axes.
constexpr int kWidth = 13;
constexpr int kHeight = 7;

// A picture in which every pixel differs from its neighbours, with the course's pale
// yellow and colours one step apart, which any loss, colour management or scaling changes.
void PaintSample(TBitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Canvas()->SetPixel(x, y, RGB(x * 19 + y, 255 - x * 7, y * 37 + x % 2));
    // These two replace what the loop painted and differ by one in the lowest byte, so even the
    // slightest rounding makes them equal or shifts one of them.
    picture.Canvas()->SetPixel(0, 0, 0x00E1FFFF);
    picture.Canvas()->SetPixel(1, 0, 0x00E1FFFE);
}

// "" when both pictures have the same size and pixels, else the first difference.
std::string Differences(const TBitmap& actual, const TBitmap& expected) {
    // The sizes are compared first, so the loops below read only pixels that exist in both
    // pictures.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return "size " + std::to_string(actual.Width()) + "x" + std::to_string(actual.Height());
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (actual.Canvas()->Pixel(x, y) != expected.Canvas()->Pixel(x, y))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ")";
    return "";
}

// Goes into subfolders and gives paths relative to the folder, so a file left behind or lost at
// any depth changes the set.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// Binary mode keeps line endings as they are. A file that cannot be opened gives an empty string,
// which then fails the comparison with the expected contents.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PictureFile : public testing::Test {
  protected:
    PictureFile() { PaintSample(picture); }
    QString PathOf(const std::string& name) const {
        return QString::fromStdString((dir.Path() / name).string());
    }

    TemporaryWorkingDirectory dir;
    TBitmap picture{kWidth, kHeight};
};

TEST_F(PictureFile, ASavedPngReadsBackPixelForPixelAtItsOwnSizeAndLeavesNothingElse) {
    picture.SaveToFile(PathOf("graf.png"));
    // The first eight bytes are the PNG signature, which shows that the format was written and not
    // merely the extension.
    EXPECT_EQ(Bytes(dir.Path() / "graf.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"graf.png"});

    // Starts at another size, so the comparison also proves that loading takes over the size of
    // the file.
    TBitmap loaded(1, 1);
    loaded.LoadFromFile(PathOf("graf.png"));
    EXPECT_EQ(Differences(loaded, picture), "");
}

TEST_F(PictureFile, ABareNameIsSavedInTheWorkingDirectory) {
    // Saved by a relative name but loaded by the full path, so the test passes only if the file
    // went to the working directory.
    picture.SaveToFile("bare.png");
    TBitmap loaded(1, 1);
    loaded.LoadFromFile(PathOf("bare.png"));
    EXPECT_EQ(Differences(loaded, picture), "");
}

TEST_F(PictureFile, ReplacesAFileOfTheSameNameWhole) {
    // Much longer than the PNG of a 13 by 7 picture, so that the new file cannot cover the old one
    // by chance.
    dir.Write("graf.png", std::string(100000, 'x'));
    picture.SaveToFile(PathOf("graf.png"));
    TBitmap loaded(1, 1);
    loaded.LoadFromFile(PathOf("graf.png"));
    EXPECT_EQ(Differences(loaded, picture), "");
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"graf.png"});
}

struct FailedSave {
    const char* name;
    // May also create what stands in the way of the save, so it has to run before the folder is
    // listed.
    std::function<std::string(const fs::path& folder)> target; // the file name to save to
    std::vector<std::errc> reasons; // any of these, as the system may say
};

const FailedSave kFailedSaves[] = {
    {"folder that does not exist",
     [](const fs::path& folder) { return (folder / "missing" / "graf.png").string(); },
     {std::errc::no_such_file_or_directory}},
    {"system folder that takes no files, even from root",
     [](const fs::path&) { return std::string("/sys/graf.png"); },
     {std::errc::permission_denied, std::errc::read_only_file_system}},
    {"name taken by a folder with a file in it",
     [](const fs::path& folder) {
         // A file cannot be renamed over a folder. The file inside appears in Entries as
         // "graf.png/kept.txt", so a save that cleared the folder away would be noticed.
         fs::create_directory(folder / "graf.png");
         std::ofstream(folder / "graf.png" / "kept.txt") << "kept";
         return (folder / "graf.png").string();
     },
     {std::errc::is_a_directory}},
};

class SaveThatFails : public PictureFile, public testing::WithParamInterface<FailedSave> {};

TEST_P(SaveThatFails, SaysWhyAndLeavesTheFolderAsItWas) {
    std::ofstream(dir.Path() / "other.png") << "someone else's";
    // Comes before the listing, because making the target can add entries that belong to the state
    // to be kept.
    const QString target = QString::fromStdString(GetParam().target(dir.Path()));
    const std::set<std::string> before = Entries(dir.Path());
    try {
        picture.SaveToFile(target);
        FAIL() << "saving to " << target.toStdString() << " must fail";
    } catch (const EFCreateError& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot create file \"" + target + "\". "))
            << e.Message().toStdString();
        bool expected = false;
        // One match is enough. Comparing with an errc goes through the portable error condition,
        // so the code's own category may differ.
        for (const std::errc reason : GetParam().reasons)
            expected = expected || e.Code() == reason;
        EXPECT_TRUE(expected) << e.Code().message();
    }
    EXPECT_EQ(Entries(dir.Path()), before);
    EXPECT_EQ(Bytes(dir.Path() / "other.png"), "someone else's");
    EXPECT_EQ(picture.Canvas()->Pixel(0, 0), 0x00E1FFFFu) << "the picture itself is untouched";
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveThatFails, testing::ValuesIn(kFailedSaves), NameOfRow());

struct InterruptedSave {
    const char* name;
    SystemCall failing;
    int error;
};

class SaveInterrupted : public PictureFile, public testing::WithParamInterface<InterruptedSave> {
  protected:
    // Saves under `name` with the chosen call failing; the error's code, or none when the
    // save went through.
    std::error_code SaveFailing(const std::string& name) {
        // The count and the error number are prepared before the call is chosen, since choosing it
        // is what makes the replaced functions act.
        failuresMade = 0;
        failingError = GetParam().error;
        failingCall = GetParam().failing;
        std::error_code code;
        try {
            picture.SaveToFile(PathOf(name));
        } catch (const EFCreateError& e) {
            EXPECT_TRUE(e.Message().startsWith("Cannot create file \"" + PathOf(name) + "\". "))
                << e.Message().toStdString();
            code = e.Code();
        }
        // Needed when the chosen call was not reached: the setting would otherwise stay and fail a
        // later save.
        failingCall = SystemCall::None;
        EXPECT_EQ(failuresMade, 1) << "the chosen call was made and failed";
        // Empty when no exception came, which does not equal the expected code, so a save that
        // hides the failure is caught by the caller.
        return code;
    }
};

TEST_P(SaveInterrupted, LeavesTheFileUnderThatNameAsItWasAndNoNewFileBehind) {
    dir.Write("graf.png", "the picture saved before");
    const std::set<std::string> before = Entries(dir.Path());
    // Two error codes are equal only if their categories match as well, so the exception has to
    // carry the errno value in the generic category.
    const std::error_code expected(GetParam().error, std::generic_category());

    // The first save aims at an existing file, whose old contents must survive; the second, below,
    // at a name not yet taken, which must stay free.
    EXPECT_EQ(SaveFailing("graf.png"), expected);
    EXPECT_EQ(Entries(dir.Path()), before);
    EXPECT_EQ(Bytes(dir.Path() / "graf.png"), "the picture saved before");

    EXPECT_EQ(SaveFailing("new.png"), expected);
    EXPECT_EQ(Entries(dir.Path()), before) << "no file under the new name, nor its part";

    // Uses the same picture and name as the failed attempt, so it also shows that the failure left
    // nothing behind that blocks a retry.
    picture.SaveToFile(PathOf("graf.png")); // the system is well again
    TBitmap loaded(1, 1);
    loaded.LoadFromFile(PathOf("graf.png"));
    EXPECT_EQ(Differences(loaded, picture), "");
}

// The three failures come at successive stages. With the last two the data has already been handed
// to the system, yet the save must still report an error and keep the old file.
INSTANTIATE_TEST_SUITE_P(
    Calls, SaveInterrupted,
    testing::Values(InterruptedSave{"disk_full_while_writing", SystemCall::Write, ENOSPC},
                    InterruptedSave{"device_error_when_flushing", SystemCall::Fsync, EIO},
                    InterruptedSave{"delayed_error_when_closing", SystemCall::Close, EDQUOT}),
    NameOfRow());

TEST_F(PictureFile, LoadingAFileThatHoldsNoPictureFailsAndKeepsThePicture) {
    dir.Write("text.png", "no picture here");
    try {
        picture.LoadFromFile(PathOf("text.png"));
        FAIL() << "a text is no picture";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + PathOf("text.png") + "\". "));
    }
    // Painted afresh as the reference, because the picture under test is the one that loading
    // might have damaged.
    TBitmap unchanged(kWidth, kHeight);
    PaintSample(unchanged);
    EXPECT_EQ(Differences(picture, unchanged), "");
}

TEST(ClipboardPicture, HoldsACopyOfThePicturePixelForPixel) {
    TBitmap picture(kWidth, kHeight);
    PaintSample(picture);
    Clipboard().Assign(picture);
    // Changed after Assign, so a clipboard that merely referred to the picture would return the
    // black pixel and differ from the original below.
    picture.Canvas()->SetPixel(3, 3, clBlack); // the copy stays as it was put there
    ASSERT_TRUE(Clipboard().HasPicture());

    TBitmap pasted(1, 1);
    ASSERT_TRUE(Clipboard().GetPicture(pasted));
    TBitmap original(kWidth, kHeight);
    PaintSample(original);
    EXPECT_EQ(Differences(pasted, original), "");
}

TEST(PictureColours, ReadWholeAsPixelByPixelAndWriteBackInTheSameOrder) {
    TBitmap picture(3, 2);
    picture.Canvas()->SetPixel(2, 0, clRed);
    picture.Canvas()->SetPixel(0, 1, RGB(1, 2, 3));
    // The order is row by row, index = y * width + x. In this picture of width 3, pixel (2, 0) is
    // at index 2 and (0, 1) at index 3; the pixels not set are white from the start.
    const std::vector<TColor> colours = picture.Colours();
    EXPECT_EQ(colours,
              (std::vector<TColor>{clWhite, clWhite, clRed, RGB(1, 2, 3), clWhite, clWhite}));

    std::vector<QRect> changed;
    TBitmap copy(3, 2);
    // Collects every notification, so the later comparison requires exactly one for the whole 3 by
    // 2 area and not one for each pixel.
    copy.SetOnChange([&](const QRect& area) { changed.push_back(area); });
    copy.SetColours({clBlue, clBlack, clRed, clWhite, RGB(9, 8, 7), clBlue});
    EXPECT_EQ(copy.Canvas()->Pixel(1, 0), clBlack);
    // Pixel (1, 1) comes from index 1 * 3 + 1 = 4 of the list.
    EXPECT_EQ(copy.Canvas()->Pixel(1, 1), RGB(9, 8, 7));
    EXPECT_EQ(changed, std::vector<QRect>{QRect(0, 0, 3, 2)});
    // A picture of 3 by 2 needs exactly six colours. Five are refused before any pixel is written.
    EXPECT_THROW(copy.SetColours(std::vector<TColor>(5)), std::invalid_argument);
    EXPECT_EQ(copy.Canvas()->Pixel(1, 0), clBlack) << "a refused write changes nothing";
}

} // namespace
