#include "controls/CourseControls.h"

#include "lessons/LessonState.h"
#include "window/Unit1.h"

#include <algorithm>
#include <array>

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

constexpr int kCourseLessons = 6;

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

void ShowCourseProgress() {
    const int lesson = std::min(LessonState.LessonNumber, kCourseLessons);
    Form1->LessonLabel->SetCaption(lesson == 0
                                       ? String("Výuka nezačala (%1 lekcí)").arg(kCourseLessons)
                                       : String("Lekce %1 z %2").arg(lesson).arg(kCourseLessons));
    const bool paused = Form1->CoursePace->Paused();
    Form1->PauseButton->SetDown(paused);
    Form1->PauseButton->SetCaption(paused ? "Pokračovat" : "Pozastavit");
    Form1->PauseButton->SetHint(paused ? "Pokračovat ve výuce (F9)" : "Pozastavit výuku (F9)");
}
