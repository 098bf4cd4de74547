/*
 * Assigns start values to the program's module-level variables. The form pointers are only set to
 * null and nothing is destroyed through them, so the application must be ended before the reset,
 * not after it.
 */
#include "app/ProgramState.h"

#include "NumberFormat.h"
#include "Random.h"
#include "app/CourseOffScreen.h"
#include "app/TryItWindow.h"
#include "controls/CourseHistory.h"
#include "controls/ProjectorView.h"
#include "graph/SurfaceDescription.h"
#include "guide/GuideForm.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"
#include "window/Unit1.h"

void ResetProgramState() {
    Form1 = nullptr;
    TryItForm = nullptr;
    GuideForm = nullptr;
    LessonStartValues = {};
    LessonState = {};
    SurfaceContents = {};
    CourseHistory = {};
    ProjectorView = {};
    CreditPos = 0;
    OffScreenCourse = {};
    FormatSettings = {};
    SetRandomSource({});
}
