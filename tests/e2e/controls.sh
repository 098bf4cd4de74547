#!/usr/bin/env bash
# The control strip in the real window, under a window manager: a pause holds the surface
# during lesson 5 and a step adds one point of the sine; at 4x lesson 6 ends within 1.5 s;
# Back (paused) shows the picture that lesson 5 left, and the course then runs again to the
# same final picture. Zoomed to 200 % (Ctrl+Plus three times) the window doubles and the
# surface shows that picture in blocks of 2 x 2 pixels; Ctrl+0 brings the designed size back.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"

# The pure red points on a surface picture.
red_points() { convert "$1" -format %c histogram:info:- | awk '/#FF0000/ { n += $1 } END { print n + 0 }'; }
same_pictures() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }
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
for lesson in 1 2 3 4; do
  click_button
  wait_button_disabled 3 "lesson $lesson"
  xdotool key alt+Right
  wait_button_enabled 3 "lesson $lesson finished at once by Alt+Right"
done

click_button
wait_button_disabled 3 "lesson 5"
sleep 1.2 # about 110 points of the sine
xdotool key F9
sleep 0.3 # a repaint already asked for lands
shot && crop_surface "$WORK/paused.png"
sleep 2
shot && crop_surface "$WORK/still.png"
same_pictures "$WORK/paused.png" "$WORK/still.png" || fail "the surface changed while paused"
points=$(red_points "$WORK/still.png")
((points > 50 && points < 359)) || fail "$points points of the sine when paused, expected part of it"

xdotool key F8
poll 2 one_point_more "$points" || fail "a step did not add one point to $points"
sleep 0.5 # no check for something that must not happen comes sooner
one_point_more "$points" || fail "more than one point came after one step"

xdotool key F9
wait_button_enabled 10 "lesson 5 going on after the pause"
shot && crop_surface "$WORK/lesson5.png"
[[ $(red_points "$WORK/lesson5.png") == 359 ]] || fail "the sine is not whole after the pause and step"

xdotool key alt+Up alt+Up
started=$(now_ms)
click_button
# The lesson has ended before the end of the first look that finds the button enabled.
deadline=$((started + 3000))
until ! button_enabled_now; do (($(now_ms) < deadline)) || fail "lesson 6 did not start"; done
until button_enabled_now; do (($(now_ms) < deadline)) || fail "lesson 6 did not end within 3 s at 4x"; done
took=$(($(now_ms) - started))
((took < 1500)) || fail "lesson 6 took $took ms at 4x, expected under 1500"
shot && crop_surface "$WORK/final.png"

xdotool key F9 alt+Left
sleep 0.3
shot && crop_surface "$WORK/back.png"
same_pictures "$WORK/back.png" "$WORK/lesson5.png" ||
  fail "Back in lesson 6 does not show the picture that lesson 5 left"
xdotool key F9
wait_button_enabled 3 "lesson 6 running again after Back"
shot && crop_surface "$WORK/again.png"
same_pictures "$WORK/again.png" "$WORK/final.png" || fail "the course ran to another final picture"

measure
designed="${WW}x$WH"
xdotool key ctrl+plus ctrl+plus ctrl+plus
zoomed_in() { measure && [[ "${WW}x$WH" == "$((2 * ${designed%x*}))x$((2 * ${designed#*x}))" ]]; }
poll 3 zoomed_in || fail "at 200 % the client is ${WW}x$WH, expected twice $designed"
sleep 0.3
shot && convert "$WORK/shot.png" -crop "848x914+$WX+$WY" +repage "$WORK/zoomed.png"
convert "$WORK/final.png" -filter point -resize 200% "$WORK/final-doubled.png"
same_pictures "$WORK/zoomed.png" "$WORK/final-doubled.png" ||
  fail "at 200 % the surface is not the final picture in 2 x 2 blocks"
xdotool key ctrl+0
designed_again() { measure && [[ "${WW}x$WH" == "$designed" ]]; }
poll 3 designed_again || fail "Ctrl+0 left the client at ${WW}x$WH, expected $designed"
kill -0 "$APP_PID" || fail "the program has ended"
echo "controls: pause held the surface 2 s, a step added 1 point to $points, lesson 6 took $took ms at 4x, Back showed lesson 5's picture and the course ran to the same end; at 200 % the surface was that picture in 2 x 2 blocks"
