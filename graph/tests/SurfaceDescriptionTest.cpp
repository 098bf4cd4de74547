#include "graph/SurfaceDescription.h"

#include "Announcements.h"
#include "CourseFixture.h"
#include "RowNames.h"
#include "lessons/LessonState.h"

#include <string>
#include <vector>

namespace {

const String kWhite = "Bílá plocha s černým rámečkem";
const String kAxes = kWhite + "; osa x a osa y";
const String kScales = kAxes + "; stupnice osy x od 0 do 360; stupnice osy y od −1 do 1";
const String kSine = kScales + "; červená sinusoida celá, všech 359 bodů";

// What the surface tells a screen reader while the course runs.
class SurfaceDescription : public CourseFixture {
  protected:
    String Told() const { return Form1->Image1->AccessibleDescription(); }
    void ClickNow() {
        ASSERT_TRUE(Form1->Button1->Enabled());
        Click();
        clickedAt_ = NowMs();
    }
    // Runs the clock to `ms` after the latest click.
    void RunTo(int ms) { Advance(ms - (NowMs() - clickedAt_)); }
    // Every description the surface gave, in order, while the clock ran `ms` in 1 ms steps.
    std::vector<String> ToldWhileRunning(int ms) {
        std::vector<String> told{Told()};
        for (int t = 0; t < ms; ++t) {
            Advance(1);
            if (Told() != told.back())
                told.push_back(Told());
        }
        return told;
    }

    int clickedAt_ = 0;
};

struct Checkpoint {
    bool click; // a click starts the next lesson before the clock runs to `ms`
    int ms;     // after the latest click
    String told;
};

TEST_F(SurfaceDescription, FollowsEveryStepOfTheCourse) {
    const std::vector<Checkpoint> course = {
        {false, 0, "Prázdná plocha, zatím bez obrázku."},
        // Lesson 1: the surface appears pale yellow, then white.
        {true, 199, "Prázdná plocha, zatím bez obrázku."},
        {false, 200, "Světle žlutá plocha s černým rámečkem a nápisem Image1."},
        {false, 5200, kWhite + "."},
        // Lesson 2: the axes at its third and fourth ticks.
        {true, 10099, kWhite + "."},
        {false, 10100, kWhite + "; osa x."},
        {false, 15100, kAxes + "."},
        // Lessons 3 and 4: marks, then labels.
        {true, 100, kAxes + "; dílky na ose x."},
        {false, 5100, kAxes + "; stupnice osy x od 0 do 360."},
        {true, 100, kAxes + "; stupnice osy x od 0 do 360; dílky na ose y."},
        {false, 5100, kScales + "."},
        // Lessons 5 and 6: the curves, at whole steps.
        {true, 100, kScales + "; červená sinusoida, zatím 1 z 359 bodů."},
        {false, 980, kScales + "; červená sinusoida, zatím 1 z 359 bodů."},
        {false, 990, kScales + "; červená sinusoida, zatím 90 z 359 bodů."},
        {false, 3680, kSine + "."},
        {false, 3690, kSine + "."}, // the button comes back one tick after the last point
        {true, 1890, kSine + "; modrá kosinusoida, zatím 180 z 359 bodů."},
        {false, 3690, kSine + "; modrá kosinusoida celá, všech 359 bodů."},
        // The seventh click ends the course; the description stays.
        {true, 30000, kSine + "; modrá kosinusoida celá, všech 359 bodů."},
    };
    for (const Checkpoint& point : course) {
        SCOPED_TRACE(testing::Message() << "at " << point.ms << " ms");
        if (point.click)
            ClickNow();
        RunTo(point.ms);
        EXPECT_EQ(Told(), point.told);
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(SurfaceDescription, NamesTheSurfaceAndTheTextBox) {
    EXPECT_EQ(Form1->Image1->AccessibleName(), String("Kreslicí plocha"));
    EXPECT_EQ(Form1->Memo1->AccessibleName(), String("Výklad lekce"));
}

TEST_F(SurfaceDescription, TellsACurveAtItsFirstPointEachQuarterTurnAndItsEndOnly) {
    for (int lesson = 1; lesson <= 4; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    Click();
    const std::vector<String> told = ToldWhileRunning(5000);
    const String sine = kScales + "; červená sinusoida";
    EXPECT_EQ(told, (std::vector<String>{
                        kScales + ".", sine + ", zatím 1 z 359 bodů.",
                        sine + ", zatím 90 z 359 bodů.", sine + ", zatím 180 z 359 bodů.",
                        sine + ", zatím 270 z 359 bodů.", sine + " celá, všech 359 bodů."}));
}

// A screen reader hears the description once each time it changes and at no other tick:
// every announcement is a change of the text, and every change is announced.
TEST_F(SurfaceDescription, AnnouncesEachChangeOnceAndNothingAtTheOtherTicks) {
    DescriptionAnnouncements heard(*Form1->Image1);
    ASSERT_TRUE(heard.Listening());
    const std::size_t changesPerLesson[] = {2, 2, 2, 2, 5, 5};
    for (const std::size_t changes : changesPerLesson) {
        SCOPED_TRACE(testing::Message() << "lesson " << LessonState.LessonNumber + 1);
        heard.Clear();
        Click();
        std::vector<String> told{Told()}; // what the previous lesson left
        do {
            for (const String& next : ToldWhileRunning(1000))
                if (next != told.back())
                    told.push_back(next);
        } while (!Form1->Button1->Enabled());
        told.erase(told.begin());
        EXPECT_EQ(told.size(), changes);
        EXPECT_EQ(heard.Told().size(), told.size()) << "announcements against changes";
        EXPECT_EQ(heard.Told(), told);
    }
    heard.Clear();
    Click(); // the seventh click: the course ends, the description stays
    Advance(30000);
    EXPECT_EQ(heard.Told(), std::vector<String>{});
}

// Telling the surface what it already tells announces nothing; a change is announced.
TEST_F(SurfaceDescription, TellingTheSameDescriptionAgainAnnouncesNothing) {
    for (int lesson = 1; lesson <= 2; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0);
    DescriptionAnnouncements heard(*Form1->Image1);
    ASSERT_TRUE(heard.Listening());
    TellSurfaceContents();
    TellSurfaceContents();
    EXPECT_EQ(heard.Told(), std::vector<String>{});
    SurfaceContents.xMarks = true;
    TellSurfaceContents();
    TellSurfaceContents();
    EXPECT_EQ(heard.Told(), std::vector<String>{kAxes + "; dílky na ose x."});
}

// A lesson whose text file is missing skips what it would have drawn after the load; the
// description tells what is there, not what the lesson meant to draw.
struct MissingDrawing {
    const char* name;
    const char* missingFile;
    int lessons; // run to their ends
    String told;
};

class SurfaceDescriptionWithAFileMissing : public SurfaceDescription,
                                           public testing::WithParamInterface<MissingDrawing> {};

TEST_P(SurfaceDescriptionWithAFileMissing, TellsOnlyWhatWasDrawn) {
    RemoveLessonFile(GetParam().missingFile);
    for (int lesson = 1; lesson <= GetParam().lessons; ++lesson)
        ASSERT_GE(ClickAndFinish(), 0) << "lesson " << lesson;
    EXPECT_EQ(Told(), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SurfaceDescriptionWithAFileMissing,
    testing::Values(MissingDrawing{"no_x_axis", "t1_2.txt", 2, kWhite + "; osa y."},
                    MissingDrawing{"no_x_marks", "t3_4.txt", 3,
                                   kAxes + "; popisky osy x od 0 do 360."},
                    MissingDrawing{"sine_without_its_first_point", "t1_5.txt", 5,
                                   kScales + "; červená sinusoida hotová, 358 z 359 bodů."}),
    NameOfRow());

} // namespace
