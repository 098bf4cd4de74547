/*
 * Makes the try-it window on the first request and connects it to the course. The start values
 * have to be noted before any lesson runs, because LearnersProgramSetting reads that copy and not
 * LessonState, which the lessons go on changing.
 */
#include "app/TryItWindow.h"

#include "Application.h"
#include "Dialogs.h"
#include "app/CourseOffScreen.h"
#include "tryit/TryItRun.h"
#include "window/Unit1.h"

TLessonState LessonStartValues;

void NoteLessonStartValues() {
    LessonStartValues = LessonState;
}

ProgramSetting LearnersProgramSetting() {
    const TLessonState& start = LessonStartValues;
    return {{{"TickIndex", start.TickIndex},
             {"OriginX", start.OriginX},
             {"OriginY", start.OriginY},
             {"TimerInterval", start.TimerInterval},
             {"LessonNumber", start.LessonNumber},
             {"LessonStep", start.LessonStep},
             {"XAxisLength", start.XAxisLength},
             {"XTickStep", start.XTickStep},
             {"YAxisRange", start.YAxisRange},
             {"YTickStep", start.YTickStep},
             {"Angle", start.Angle},
             {"CurveValue", start.CurveValue}},
            Form1->Image1->Width(),
            Form1->Image1->Height()};
}

void OpenTryItWindow() {
    // Later openings find the form already made and skip the set-up, so the setting handed over
    // the first time stays.
    if (!TryItForm) {
        Application->CreateForm(TryItForm);
        TryItForm->Setting = LearnersProgramSetting();
        TryItForm->KeptCodeFile = ProgramDataFolder() + "/vlastni-kod.cpp";
        // Looks the picture up at each call, so the window gets the one the surface has at that
        // moment, or null before lesson 1 has made it.
        TryItForm->CoursePicture = [] { return Form1->Image1->Picture(); };
        TryItForm->CoursePictureDescription = [] { return Form1->Image1->AccessibleDescription(); };
        // Beside the lesson texts, in the working directory; the course's pictures after each
        // lesson drawn off screen, by the course itself.
        TryItForm->ExercisesFolder = "ulohy";
        TryItForm->CoursePictureAfter = [](int lesson) { return OffScreenCourse.After(lesson); };
    }
    OpenTryIt(*TryItForm);
}
