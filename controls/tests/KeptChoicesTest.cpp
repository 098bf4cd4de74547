#include "controls/KeptChoices.h"

#include "CourseFixture.h"
#include "Keyboard.h"
#include "RowNames.h"
#include "Settings.h"
#include "lessons/LessonState.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace {

class KeptChoices : public CourseFixture {
  protected:
    String SettingsFile() const { return WorkDir() + "/nastaveni.ini"; }
};

struct ChoiceRow {
    const char* name;
    std::function<void()> choose;
    int zoom;
    int speedIndex;
    TimePace::Speed speed;
};

const std::vector<ChoiceRow> kChoiceRows = {
    {"a step larger", [] { PressKeys(*Form1, "Ctrl++"); }, 125, 2, {1, 1}},
    {"the wheel", [] { Form1->FormZoomWheel(1); }, 125, 2, {1, 1}},
    {"faster", [] { PressKeys(*Form1, "Alt+Up"); }, 100, 3, {2, 1}},
    {"slower twice and larger",
     [] {
         PressKeys(*Form1, "Alt+Down");
         PressKeys(*Form1, "Alt+Down");
         PressKeys(*Form1, "Ctrl+=");
     },
     125,
     0,
     {1, 4}},
    {"the speed's box",
     [] {
         Form1->SpeedBox->SetItemIndex(1);
         Form1->SpeedBoxChange(Form1->SpeedBox);
     },
     100,
     1,
     {1, 2}},
    {"larger, then as designed",
     [] {
         PressKeys(*Form1, "Ctrl++");
         PressKeys(*Form1, "Ctrl+0");
     },
     100,
     2,
     {1, 1}},
};

class KeptChoiceRows : public KeptChoices, public testing::WithParamInterface<ChoiceRow> {};

// The zoom and the speed come back at the next start; the course starts afresh.
TEST_P(KeptChoiceRows, ComeBackAtTheNextStart) {
    Click();
    Advance(3000);
    GetParam().choose();
    RestartProgram();
    EXPECT_EQ(Form1->Zoom(), GetParam().zoom);
    EXPECT_EQ(Form1->SpeedBox->ItemIndex(), GetParam().speedIndex);
    EXPECT_EQ(Form1->CoursePace->GetSpeed(), GetParam().speed);
    EXPECT_EQ(LessonState.LessonNumber, 0) << "the course starts afresh";
    EXPECT_EQ(Form1->LessonLabel->Caption(), "Výuka nezačala (6 lekcí)");
    EXPECT_TRUE(Form1->TimelineBar->Marks().empty());
}

INSTANTIATE_TEST_SUITE_P(Choices, KeptChoiceRows, testing::ValuesIn(kChoiceRows), NameOfRow());

// A course that nobody touched keeps nothing, and starts as it always has.
TEST_F(KeptChoices, AnUntouchedCourseKeepsNothing) {
    Click();
    Advance(10'000);
    RestartProgram();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile().toStdString()));
    EXPECT_EQ(Form1->Zoom(), 100);
    EXPECT_EQ(Form1->SpeedBox->ItemIndex(), 2);
    EXPECT_EQ(Form1->CoursePace->GetSpeed(), (TimePace::Speed{1, 1}));
}

// A kept zoom larger than the screen's free area lets the window be, or a value that is no
// step (a settings file edited by hand), gives the largest step that fits, or nothing.
TEST_F(KeptChoices, AKeptZoomIsNoLargerThanTheScreenAndAStrayValueIsIgnored) {
    const struct {
        int kept;
        int zoom;
    } rows[] = {{300, 125}, {200, 125}, {125, 125}, {133, 100}, {-5, 100}};
    for (const auto& row : rows) {
        KeepSetting("kurz/zvetseni", row.kept);
        KeepSetting("kurz/rychlost", 99);
        RestartProgram();
        EXPECT_EQ(Form1->Zoom(), row.zoom) << "kept " << row.kept;
        EXPECT_EQ(Form1->SpeedBox->ItemIndex(), 2) << "no such speed";
    }
}

} // namespace
