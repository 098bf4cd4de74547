#pragma once

#include "Clock.h"

#include <cstddef>
#include <optional>
#include <vector>

// The course as the learner has made it so far. The lessons are deterministic given the
// presses of the lesson button, so the paced time of each press is all there is to keep:
// any moment of the course is its start replayed with the presses made before it.
struct TCourseHistory {
    std::vector<Clock::Time> presses;           // the paced time of each press, in order
    std::optional<Clock::Time> lastBackAt;      // the clock's time of the last Back
    std::size_t pressesAfterLastBack = 0;       // the presses that Back kept
    Clock::Time seenUntil{0};                   // the latest moment the course has shown
    bool holding = false;                       // held while the learner drags the timeline
    bool replaying = false;                     // the timeline is shown once a replay is over
    std::optional<Clock::Time> timelineShownAt; // the clock's time the timeline was last shown
    // The moment the course went on from after the timeline showed one of the past: the
    // presses after it are kept, the course seen beyond it, until a press forgets them.
    std::optional<Clock::Time> wentOnFrom;
};

extern TCourseHistory CourseHistory;

// The timeline's values. Each stretch of the course between two presses (and before the first,
// and after the last) takes an equal part of the slider, so that every lesson can be hit
// however long it was read; within its part a stretch's time runs on a logarithmic scale,
// so that the lesson's drawing, at its start, is wide and the reading after it narrow. The
// values fit a slider's int however long the course has run.
class TimelineScale {
  public:
    TimelineScale(std::vector<Clock::Time> presses, Clock::Time seenUntil);
    int ValueOf(Clock::Time moment) const;
    Clock::Time MomentOf(int value) const; // in whole milliseconds
    int Max() const;

  private:
    struct Stretch {
        Clock::Time from, until;
        int value; // where it starts on the slider
    };
    std::vector<Stretch> stretches_; // those that last, in order
    int stretchValues_ = 0;          // the slider's values each stretch takes
};
// The scale of the course seen so far.
TimelineScale CourseTimelineScale();
// Where the timeline's arrow keys take it from `position`: `steps` seconds of the course on.
int TimelineKeyStep(int position, int steps);

// Notes a press of the lesson button now (before the press does its work): the presses
// the timeline kept beyond the moment the course went on from are forgotten, and Back's
// "again within 2 s" ends.
void NoteLessonPress();
// Back (Alt+Left): to the moment the running lesson's press came, exactly as it was then
// (after the course's end, lesson 6's); pressed again within 2 s, to the lesson before; from
// lesson 1 to the very start of the course. The presses after that moment are forgotten:
// the course goes on from there.
void GoBack();
// "Znovu od začátku", once the course is over: the course as the program starts it, its
// history forgotten and the pause lifted; the speed stays.
void RestartFromTheBeginning();
// Forward (Alt+Right): finishes the running lesson at once, everything drawn and shown as
// if its remaining ticks had been waited for.
// Back, Forward and the timeline are refused, with a word on the strip, while a dialog or
// an error report is open.
void GoForward();
// Notes how far the course has come, at each lesson tick; the timeline shows it at most
// every 100 ms of the clock.
void NoteCourseTime();
// The timeline on the strip: the course seen so far, a mark at each press, its handle at
// the moment shown; the arrow keys move it a second, Page Up and Page Down from press to
// press.
void ShowCourseTimeline();
// The learner has moved the timeline: shows the course at that moment, held there while
// the handle is dragged; a move that is no drag goes on from there at once.
void ShowTimelineMoment();
// The drag has ended: the course goes on from the moment shown. What came after it stays on
// the timeline, to be shown again, until the lesson button is pressed.
void GoOnFromTimelineMoment();
// Shows the course as it was at the paced time `moment`, with the first `presses` presses.
// Replayed ticks that fail are reported once for the whole replay, not once each.
void ReplayCourse(std::size_t presses, Clock::Time moment);
