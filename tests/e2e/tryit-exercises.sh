#!/usr/bin/env bash
# The try-it window's exercises in the real program, under a window manager: a fresh start
# opens the first exercise on its start picture; a program that leaves out an axis is
# checked with F6 and the missing pixels are marked in magenta on the canvas; the right
# program is checked and the exercise noted solved in the program's data, where it is still
# after the program has been killed.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
export XDG_DATA_HOME=$WORK/data
source "$(dirname "$0")/tryit-lib.sh"

start_at_the_left
open_tryit
# The whole window on screen, at the left.
xdotool windowmove --sync "$TWIN" 0 0
course=$WIN && WIN=$TWIN && settle && TX=$WX TY=$WY TW=$WW TH=$WH && WIN=$course
xdotool windowactivate --sync "$TWIN"

magenta_points() { convert "$1" -format %c histogram:info:- | awk '/#FF00FF/ { n += $1 } END { print n + 0 }'; }
tryit_magenta() { tryit_canvas "$WORK/canvas.png" && magenta_points "$WORK/canvas.png"; }
shot
[[ $(tryit_pixel 50 50) == FFFFFF && $(tryit_pixel 0 0) == 000000 ]] ||
  fail "the first exercise's start picture is not the clean framed surface"

# The x axis drawn, the y axis left out: its 337 pixels but the one where the axes meet differ.
type_code 'TCanvas* canvas = Image1->Canvas();
canvas->Rectangle(50, 50, 375, 407);
canvas->MoveTo(60, 228);
canvas->LineTo(366, 228);'
xdotool key --clearmodifiers F6
marked() { [[ $(tryit_magenta) == 336 ]]; }
poll 5 marked || fail "the check marked $(tryit_magenta) pixels in magenta, expected the y axis's 336"
shot
[[ $(tryit_pixel 70 100) == FF00FF && $(tryit_pixel 100 228) == 000000 ]] ||
  fail "the marks are not where the y axis is missing"
cp "$WORK/shot.png" "$WORK/wrong.png"
[[ -z ${E2E_SCREENSHOT:-} ]] ||
  convert "$WORK/shot.png" -crop "${TW}x$TH+$TX+$TY" +repage "$E2E_SCREENSHOT"
message_line "$WORK/wrong-message.png"

type_code 'TCanvas* canvas = Image1->Canvas();
canvas->Rectangle(50, 50, 375, 407);
canvas->MoveTo(60, 228);
canvas->LineTo(366, 228);
canvas->MoveTo(70, 60);
canvas->LineTo(70, 397);'
xdotool key --clearmodifiers F6
progress=$XDG_DATA_HOME/kresleni-grafu/ulohy/postup.txt
solved() { grep -q $'^vyřešeno\t01-ramecek-a-osy.txt\t' "$progress" 2>/dev/null; }
poll 5 solved || fail "the right program did not solve the first exercise"
shot
[[ $(tryit_magenta) == 0 && $(tryit_pixel 70 100) == 000000 ]] ||
  fail "after the right program the canvas still shows marks"
message_line "$WORK/right-message.png"
same_pictures "$WORK/right-message.png" "$WORK/wrong-message.png" &&
  fail "the message line said the same for the right program as for the wrong one"

kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
solved || fail "the solved exercise was not kept after a kill"
grep -q 'LineTo(70, 397);' "$XDG_DATA_HOME/kresleni-grafu/ulohy/01-ramecek-a-osy.cpp" ||
  fail "the exercise's code was not kept after a kill"
echo "tryit-exercises: the first exercise opened on its start picture; a program without the y axis had its 336 missing pixels marked in magenta; the right one solved the exercise, which stayed noted with its code after a kill"
