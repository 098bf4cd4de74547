/*
 * Checks that a load reads the file from the working directory at each call, and that a failed
 * open reports the full path and the system's reason while the box keeps its text.
 */
#include "lessons/LessonText.h"

#include "CourseFixture.h"
#include "Exceptions.h"
#include "SystemTexts.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

class LessonTextLoad : public CourseFixture {
  protected:
    String FullPath(const String& name) const { return WorkDir() + "/" + name; }

    // Loads and returns the open error's message, or "" when the load succeeds.
    String FailingLoad(const String& name) {
        // Only the open error is caught; another exception type would escape and fail the test.
        try {
            LoadLessonText(name);
        } catch (const EFOpenError& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(LessonTextLoad, LoadsTheNamedFileFromTheWorkingDirectory) {
    LoadLessonText("t1_2.txt");
    EXPECT_EQ(MemoText(), ShownTextOf("t1_2.txt"));
}

TEST_F(LessonTextLoad, EveryLoadReadsTheFileAgain) {
    LoadLessonText("t1_2.txt");
    // A text remembered from the first load would still show the old content here.
    WriteLessonFile("t1_2.txt", "changed");
    LoadLessonText("t1_2.txt");
    EXPECT_EQ(MemoText(), String("changed"));
    // Two successful loads came before, so an error now proves that neither left a copy to fall
    // back on.
    RemoveLessonFile("t1_2.txt");
    EXPECT_FALSE(FailingLoad("t1_2.txt").isEmpty());
}

TEST_F(LessonTextLoad, MissingFileFailsWithFullPathAndSystemReasonAndKeepsTheBox) {
    RemoveLessonFile("t1_1.txt");
    const String before = MemoText();
    // One arg call fills both places, so a "%2" within the path would stay as it is.
    EXPECT_EQ(FailingLoad("t1_1.txt"),
              String("Cannot open file \"%1\". %2")
                  .arg(SystemPath(FullPath("t1_1.txt")), MissingFileReason()));
    EXPECT_EQ(MemoText(), before);
    EXPECT_FALSE(std::filesystem::exists("t1_1.txt")) << "a load never creates its file";
}

} // namespace
