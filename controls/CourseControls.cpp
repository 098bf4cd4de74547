#include "controls/CourseControls.h"

#include "graph/CurvePoint.h"
#include "lessons/LessonState.h"
#include "window/Unit1.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

struct SpeedChoice {
    const char* name;
    TimePace::Speed speed;
};

constexpr std::array<SpeedChoice, 5> kSpeeds{{
    {"¼×", {1, 4}},
    {"½×", {1, 2}},
    {"1×", {1, 1}},
    {"2×", {2, 1}},
    {"4×", {4, 1}},
}};

void ChooseSpeed(int index) {
    const int chosen = std::clamp(index, 0, static_cast<int>(kSpeeds.size()) - 1);
    Form1->SpeedBox->SetItemIndex(chosen);
    ApplyChosenSpeed();
}

} // namespace

std::vector<String> CourseSpeedNames() {
    std::vector<String> names;
    names.reserve(kSpeeds.size());
    for (const SpeedChoice& choice : kSpeeds)
        names.emplace_back(choice.name);
    return names;
}

void ToggleCoursePause() {
    Form1->CoursePace->SetPaused(!Form1->CoursePace->Paused());
    ShowCourseProgress();
}

void StepCourse() {
    if (!Form1->CoursePace->Paused()) {
        ToggleCoursePause();
        return;
    }
    Form1->CoursePace->Step();
}

void ApplyChosenSpeed() {
    const int index =
        std::clamp(Form1->SpeedBox->ItemIndex(), 0, static_cast<int>(kSpeeds.size()) - 1);
    Form1->CoursePace->SetSpeed(kSpeeds[static_cast<std::size_t>(index)].speed);
}

void FasterCourse() {
    ChooseSpeed(Form1->SpeedBox->ItemIndex() + 1);
}

void SlowerCourse() {
    ChooseSpeed(Form1->SpeedBox->ItemIndex() - 1);
}

bool CourseOver() {
    return LessonState.LessonNumber > kCourseLessons ||
           (LessonState.LessonNumber == kCourseLessons && Form1->Button1->Enabled());
}

namespace {

String ProgressCaption(bool paused) {
    const int lesson = LessonState.LessonNumber;
    if (lesson == 0)
        return String("Výuka nezačala (%1 lekcí)").arg(kCourseLessons);
    if (CourseOver())
        return String("Výuka dokončena (%1 lekcí)").arg(kCourseLessons);
    const String shown = String("Lekce %1 z %2").arg(lesson).arg(kCourseLessons);
    return paused ? shown + " – Pozastaveno" : shown;
}

// Before the first lesson nothing runs: what acts on a running lesson waits for it. Once the
// course is over there is no lesson to finish, and Forward's place offers to start again;
// the pause and the step still hold the course for a jump back.
void ShowWhatCanBeDone() {
    const bool begun = LessonState.LessonNumber > 0;
    const bool over = CourseOver();
    Form1->PauseButton->SetEnabled(begun);
    Form1->StepButton->SetEnabled(begun);
    Form1->BackButton->SetEnabled(begun);
    Form1->TimelineBar->SetEnabled(begun);
    if (over)
        Form1->RestartButton->SetVisible(true); // shown before Forward hides: the focus stays
    Form1->ForwardButton->SetVisible(!over);
    Form1->ForwardButton->SetEnabled(begun && !over);
    Form1->RestartButton->SetVisible(over);
}

} // namespace

void ShowCourseProgress() {
    Form1->NoticeTimer->SetEnabled(false);
    const bool paused = Form1->CoursePace->Paused();
    Form1->LessonLabel->SetCaption(ProgressCaption(paused));
    Form1->PauseButton->SetDown(paused);
    Form1->PauseButton->SetCaption(paused ? "Pokračovat" : "Pozastavit");
    Form1->PauseButton->SetHint(paused ? "Pokračovat ve výuce (F9)" : "Pozastavit výuku (F9)");
    ShowWhatCanBeDone();
    ShowLessonVariables();
}

void ShowCourseNotice(const String& notice) {
    Form1->LessonLabel->SetCaption(notice);
}

void ShowPassingNotice(const String& notice) {
    ShowCourseNotice(notice);
    Form1->NoticeTimer->SetEnabled(false); // a second notice gets the whole time too
    Form1->NoticeTimer->SetEnabled(true);
}

void EndCourseNotice() {
    ShowCourseProgress();
}

namespace {

constexpr int kSineLesson = 5, kCosineLesson = 6, kLastCurveStep = 359;

// The shortest digits that read back as the same double, as C++'s std::to_chars writes it.
String CppNumber(double value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return String::fromLatin1(digits.data(), end - digits.data());
}

// The point that the curve lessons have drawn last: the one of Angle and CurveValue.
std::optional<CurvePoint> DrawnPoint() {
    const int lesson = LessonState.LessonNumber;
    if ((lesson != kSineLesson && lesson != kCosineLesson) || LessonState.LessonStep < 1)
        return std::nullopt;
    const auto function = lesson == kSineLesson ? CurveFunction::Sine : CurveFunction::Cosine;
    return ComputeCurvePoint(function, std::min(LessonState.LessonStep, kLastCurveStep),
                             LessonState.OriginX, LessonState.OriginY, LessonState.YAxisRange);
}

bool LessonHeld() {
    return Form1->CoursePace->Paused() && LessonState.LessonNumber > 0 && !CourseOver();
}

} // namespace

String LessonVariablesText() {
    if (!LessonHeld())
        return "";
    String text = String("LessonStep = %1, Angle = %2, CurveValue = %3")
                      .arg(LessonState.LessonStep)
                      .arg(CppNumber(LessonState.Angle), CppNumber(LessonState.CurveValue));
    if (const auto point = DrawnPoint())
        text += String(", x = %1, y = %2").arg(point->X).arg(point->Y);
    return text;
}

void ShowLessonVariables() {
    Form1->VariablesLabel->SetCaption(LessonVariablesText());
}
