#!/usr/bin/env bash
# The try-it window on a classroom projector's 1024 x 768 screen, under a window manager: it
# opens with its frame within the screen, room left for a taskbar, and its canvas shows whole
# at the surface's own pixels.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
export XDG_DATA_HOME=$WORK/data
source "$(dirname "$0")/tryit-lib.sh"

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
[[ "$screen_w x $screen_h" == "1024 x 768" ]] || fail "the screen is $screen_w x $screen_h, expected 1024 x 768"
start_at_the_left
xdotool windowactivate --sync "$WIN" key ctrl+e
TWIN=$(find_window 10 '^Vyzkou') ||
  fail "Ctrl+E opened no window captioned 'Vyzkoušejte si' within 10 s"
WIN=$TWIN && settle
# The frame's top left corner in the screen's.
read -r left _ top _ <<<"$FRAME"
xdotool windowmove --sync "$TWIN" "$left" "$top"
settle
((OW <= 1024 && OH <= 730)) ||
  fail "the try-it window is $OW x $OH outside (client $WW x $WH, frame $FRAME), more than 1024 x 730"
((WX - left >= 0 && WY - top >= 0 && WX + WW <= screen_w && WY + WH <= screen_h)) ||
  fail "the try-it window's client at ($WX, $WY), $WW x $WH, is not all on the screen"
TX=$WX TY=$WY
framed() { shot && [[ $(tryit_pixel 0 0) == 000000 && $(tryit_pixel 424 456) == 000000 && $(tryit_pixel 50 50) == FFFFFF ]]; }
poll 10 framed || fail "the canvas does not show the clean framed surface whole at its own pixels"
echo "tryit-small-screen: on a 1024 x 768 screen the try-it window is $OW x $OH outside (client $WW x $WH, frame $FRAME), all on the screen, with the canvas whole"
