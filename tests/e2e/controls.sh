#!/usr/bin/env bash
# The control strip in the real window, under a window manager: a pause holds the surface
# during lesson 5, run at 1/4x (while the credit line's own timer goes on), and a step adds
# one point of the sine; Back (paused) in lesson 6 shows the picture that lesson 5 left, and
# the course then runs again to the same final picture; lesson 6 at 1/4x takes well over
# twice as long as at 4x, both timed in this run (the pace itself is checked tick by tick on
# the virtual clock). Back right after lesson 5's press shows that lesson's start; the
# timeline dragged back and then to its end shows the course's final picture again. Zoomed
# to 200 % (Ctrl+Plus three times) the window doubles and the surface shows that picture in
# blocks of 2 x 2 pixels; Ctrl+0 brings the designed size back.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"

red_points_now() { shot && crop_surface "$WORK/now.png" && red_points "$WORK/now.png"; }
one_point_more() { [[ $(red_points_now) == $(($1 + 1)) ]]; }
# The button's caption read straight from the screen, with no screenshot file: dark while
# the button is enabled. Quick enough to time a lesson within a tenth of a second.
button_enabled_now() {
  local darkest
  darkest=$(import -window root -crop "300x20+$((WX + 454))+$((WY + 6))" -colorspace gray \
    -format '%[fx:int(255*minima)]' info:)
  ((darkest < 60))
}

start_app "$TEXTS"
xdotool windowactivate --sync "$WIN"
finish_lessons_at_once 1 2 3 4
steady_surface "$WORK/lesson4.png"

# Lesson 5 at 1/4x: 14 s of ticks leave time to look at it on a loaded machine too.
xdotool key alt+Down alt+Down
click_button
wait_button_disabled 3 "lesson 5"
some_points() { (($(red_points_now) >= 20)); }
poll 10 some_points || fail "lesson 5 drew fewer than 20 points of the sine in 10 s"
xdotool key F9 alt+Left
wait_surface_equal "$WORK/lesson4.png" 3 "Back right after lesson 5's press does not show its start"
xdotool key F9
poll 10 some_points || fail "lesson 5 did not go on from its start after Back"
xdotool key F9
steady_surface "$WORK/paused.png"
wait_program_ticks 10 # the program's own time goes on while the lessons are paused
shot && crop_surface "$WORK/still.png"
same_pictures "$WORK/paused.png" "$WORK/still.png" || fail "the surface changed while paused"
points=$(red_points "$WORK/still.png")
((points >= 20 && points < 359)) || fail "$points points of the sine when paused, expected part of it"

xdotool key F8
poll 2 one_point_more "$points" || fail "a step did not add one point to $points"
wait_program_ticks 3
one_point_more "$points" || fail "more than one point came after one step"

xdotool key alt+Up alt+Up alt+Up alt+Up F9
wait_button_enabled 10 "lesson 5 going on at 4x after the pause"
shot && crop_surface "$WORK/lesson5.png"
[[ $(red_points "$WORK/lesson5.png") == 359 ]] || fail "the sine is not whole after the pause and step"

# The time from a click (or F9) to the end of the lesson it starts (or lets go on), read
# straight from the screen, in TOOK; poll's rest between looks leaves the processor to the
# program being timed.
button_disabled_now() { ! button_enabled_now; }
time_lesson() {
  local started
  started=$(now_ms)
  "$@"
  poll 60 button_disabled_now || fail "lesson 6 did not start within 60 s"
  poll 60 button_enabled_now || fail "lesson 6 did not end within 60 s"
  TOOK=$(($(now_ms) - started))
}

time_lesson click_button
at_4x=$TOOK
steady_surface "$WORK/final.png"

xdotool key F9 alt+Left
wait_surface_equal "$WORK/lesson5.png" 3 "Back in lesson 6 does not show the picture that lesson 5 left"
xdotool key alt+Down alt+Down alt+Down alt+Down
time_lesson xdotool key F9
at_quarter=$TOOK
steady_surface "$WORK/again.png"
same_pictures "$WORK/again.png" "$WORK/final.png" || fail "the course ran to another final picture"

# The timeline's handle, at its end now (the strip's slider at 8, 501, 606 x 24, in seven
# equal parts: before lesson 1 and each lesson), dragged into lesson 2 and then beyond its end.
xdotool mousemove "$((WX + 604))" "$((WY + 513))" mousedown 1
xdotool mousemove "$((WX + 224))" "$((WY + 513))"
not_final() { shot && crop_surface "$WORK/dragged.png" && ! same_pictures "$WORK/dragged.png" "$WORK/final.png"; }
poll 3 not_final || fail "the timeline dragged back still shows the final picture"
xdotool mousemove "$((WX + 700))" "$((WY + 513))"
wait_surface_equal "$WORK/final.png" 3 "the timeline dragged to its end does not show the final picture"
xdotool mouseup 1
wait_program_ticks 3
shot && crop_surface "$WORK/let-go.png"
same_pictures "$WORK/let-go.png" "$WORK/final.png" || fail "let go at its end, the course left its final picture"
# 1/4x against 4x: lesson 6 is 3.6 s of ticks at 1x, so 14.4 s at 1/4x and 0.9 s at 4x. A
# loaded machine stretches each tick it is late for, and at 4x that can be every tick, so the
# nominal 16 shrinks; it stays over 2 until the machine is 40 ms late for each of the 360.
((at_quarter > at_4x * 2)) || fail "lesson 6 took $at_4x ms at 4x and $at_quarter ms at 1/4x"

measure
designed="${WW}x$WH"
xdotool key ctrl+plus ctrl+plus ctrl+plus
zoomed_in() { measure && [[ "${WW}x$WH" == "$((2 * ${designed%x*}))x$((2 * ${designed#*x}))" ]]; }
poll 3 zoomed_in || fail "at 200 % the client is ${WW}x$WH, expected twice $designed"
convert "$WORK/final.png" -filter point -resize 200% "$WORK/final-doubled.png"
zoomed_surface() {
  shot && convert "$WORK/shot.png" -crop "848x914+$WX+$WY" +repage "$WORK/zoomed.png" &&
    same_pictures "$WORK/zoomed.png" "$WORK/final-doubled.png"
}
poll 3 zoomed_surface || fail "at 200 % the surface is not the final picture in 2 x 2 blocks"
xdotool key ctrl+0
designed_again() { measure && [[ "${WW}x$WH" == "$designed" ]]; }
poll 3 designed_again || fail "Ctrl+0 left the client at ${WW}x$WH, expected $designed"
kill -0 "$APP_PID" || fail "the program has ended"
echo "controls: Back right after lesson 5's press showed its start; the timeline dragged back and to its end showed the final picture; pause held the surface for 10 changes of the credit line, a step added 1 point to $points, Back in lesson 6 showed lesson 5's picture and the course ran to the same end; lesson 6 took $at_4x ms at 4x, $at_quarter ms at 1/4x; at 200 % the surface was that picture in 2 x 2 blocks"
