#pragma once

#include "StringType.h"

#include <vector>

// The control strip: the learner's hold on the pace of the lessons (Form1->CoursePace),
// and where the course stands. The credit line is no lesson: it keeps the clock's pace.

// The speeds offered, slowest first ("¼×" … "4×"), and the one the course starts at.
std::vector<String> CourseSpeedNames();
constexpr int kNormalSpeedIndex = 2;

// Pauses the lessons or lets them go on (F9).
void ToggleCoursePause();
// While paused, lets exactly the next lesson tick run; while running, pauses (F8).
void StepCourse();
// The speed chosen in the strip's box, and one step faster or slower (Alt+Up, Alt+Down).
void ApplyChosenSpeed();
void FasterCourse();
void SlowerCourse();
constexpr int kCourseLessons = 6;

// Shows on the strip which lesson runs ("Lekce n z 6"), whether the course is paused
// ("Pozastaveno") or over, and which of its controls can act now.
void ShowCourseProgress();
// A word on the strip in place of the progress, until the progress is shown again.
void ShowCourseNotice(const String& notice);
// How long a passing notice stays, in the clock's time: the course's pace, paused or not,
// does not hold it.
constexpr unsigned kNoticeMilliseconds = 4000;
// A notice of what the learner has just done ("Obrázek uložen: …"), in the progress's
// place and told to a screen reader, for kNoticeMilliseconds or until the progress is shown
// again.
void ShowPassingNotice(const String& notice);
// The passing notice's time is up: the progress again (Form1->NoticeTimer).
void EndCourseNotice();
// Whether the course is over: lesson 6 has ended.
bool CourseOver();

// The look inside the course: while it is paused or stepped, the strip shows the running
// lesson's variables (LessonStep, Angle, CurveValue and, in lessons 5 and 6, the x and y of
// the point drawn), as C++ writes them; while it runs, nothing.
void ShowLessonVariables();
// What the strip shows of them now: "" while the course runs.
String LessonVariablesText();
