#!/usr/bin/env bash
# The try-it window in the real program, under a window manager: Ctrl+E opens it, and free
# drawing, chosen in its list, starts over the course's picture; a program typed on the keyboard and run with Ctrl+Return draws the sine
# exactly as the course's own lesson 5 then draws it; a mistake shows a message, marks its
# line and draws nothing; Esc stops "for (;;) {}" and a loop that draws on, while the course
# window goes on; and after the program is killed and started again, the code is back.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
export XDG_DATA_HOME=$WORK/data # the learner's code is kept here

source "$(dirname "$0")/tryit-lib.sh"

start_at_the_left
xdotool windowactivate --sync "$WIN"
finish_lessons_at_once 1 2 3 4

open_tryit
choose_free_drawing
# Free drawing's start comes when the list has taken the choice.
course_copy() { tryit_canvas "$WORK/start.png" && crop_surface "$WORK/course4.png" && same_pictures "$WORK/start.png" "$WORK/course4.png"; }
poll 5 course_copy || fail "the canvas is no copy of the course's picture"
type_and_run 'TCanvas* canvas = Image1->Canvas();
for (LessonStep = 1; LessonStep < 360; LessonStep++) {
Angle = LessonStep * M_PI / 180;
CurveValue = Sin(Angle) * (YAxisRange / 2);
canvas->SetPixel(OriginX + LessonStep, Round(OriginY - CurveValue), clRed);
}
'
poll 5 whole_sine || fail "the typed program drew $(tryit_red_points) points of the sine, expected 359"
tryit_canvas "$WORK/typed.png"

xdotool windowactivate --sync "$WIN"
click_button
wait_button_disabled 3 "lesson 5"
xdotool key alt+Right
wait_button_enabled 3 "lesson 5 finished at once by Alt+Right"
shot && crop_surface "$WORK/course5.png"
same_pictures "$WORK/typed.png" "$WORK/course5.png" ||
  fail "the typed program's picture differs from the course's lesson 5"

xdotool windowactivate --sync "$TWIN"
shot && message_line "$WORK/message-before.png"
# A mistake on the first line, then one on the third: each marks its own line, so the
# second band lies two of its heights below the first.
type_and_run 'int a = Uhel;'
mistake_shown() { shot && message_line "$WORK/message.png" && ! same_pictures "$WORK/message.png" "$WORK/message-before.png" && [[ -n $(marked_band) ]]; }
poll 3 mistake_shown || fail "a mistake showed no message or marked no line"
read -r first_top band_height <<<"$(marked_band)"
tryit_canvas "$WORK/after-mistake.png"
same_pictures "$WORK/after-mistake.png" "$WORK/typed.png" || fail "a program with a mistake drew"
cp "$WORK/message.png" "$WORK/message-before.png"
type_and_run 'int a = 1;
int b = 2;
int c = Uhel;'
third_marked() { shot && message_line "$WORK/message.png" && read -r top _ <<<"$(marked_band)" && [[ ${top:-} == $((first_top + 2 * band_height)) ]]; }
poll 3 third_marked ||
  fail "a mistake on line 3 marked the band at $(marked_band), expected $((first_top + 2 * band_height)) (line 1: $first_top $band_height)"

# An endless loop: Esc ends it at once, with a message of its own; left alone, the
# interpreter's step cap ends it within a second, with another.
type_code 'for (;;) {}'
xdotool key --clearmodifiers ctrl+Return Escape
stopped() { shot && message_line "$WORK/stopped.png" && ! same_pictures "$WORK/stopped.png" "$WORK/message.png"; }
poll 2 stopped || fail "Esc did not stop the endless loop within 2 s"
xdotool key --clearmodifiers ctrl+Return
capped() { shot && message_line "$WORK/capped.png" && ! same_pictures "$WORK/capped.png" "$WORK/stopped.png"; }
poll 30 capped || fail "the endless loop was not ended by the step cap, or not told otherwise than Esc"

# A loop that draws on without end: the course window's credit line goes on (each tick
# writes a character of it anew), and Esc stops it.
tryit_canvas "$WORK/before-loop.png"
type_and_run 'for (;;) { Image1->Canvas()->TextOut(10, 10, "smycka"); }'
loop_drawn() { tryit_canvas "$WORK/loop.png" && ! same_pictures "$WORK/loop.png" "$WORK/before-loop.png"; }
poll 3 loop_drawn || fail "the drawing loop drew nothing"
message_line "$WORK/running.png"
credit_line "$WORK/credit-1.png"
credit_moved() { shot && credit_line "$WORK/credit-2.png" && ! same_pictures "$WORK/credit-1.png" "$WORK/credit-2.png"; }
poll 3 credit_moved || fail "the course window's credit line stood still while the loop ran"
message_line "$WORK/still-running.png"
same_pictures "$WORK/running.png" "$WORK/still-running.png" || fail "the drawing loop ended by itself"
started=$(now_ms)
xdotool key Escape
stopped_again() { shot && message_line "$WORK/stopped-2.png" && same_pictures "$WORK/stopped-2.png" "$WORK/stopped.png"; }
poll 2 stopped_again || fail "Esc did not stop the drawing loop within 2 s"
took=$(($(now_ms) - started))

type_and_run 'Image1->Canvas()->Brush.Color = clBlue;
Image1->Canvas()->Rectangle(100, 100, 200, 150);'
poll 3 blue_box || fail "the blue box was not drawn"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=

start_at_the_left
open_tryit
shot
[[ $(tryit_pixel 150 125) == FFFFFF ]] || fail "the canvas of a fresh start is not the clean surface"
xdotool key --clearmodifiers ctrl+Return
poll 3 blue_box || fail "after a kill and a new start the code was not back"
kill -0 "$APP_PID" || fail "the program has ended"
echo "tryit: Ctrl+E opened the window on the course's picture; the typed sine equals lesson 5's picture; a mistake showed its message and line and drew nothing; Esc stopped for (;;) {}, which the step cap ends otherwise; during a drawing loop the credit line moved, and Esc's stop was on screen within $took ms (screenshots included); after a kill the code was back"
