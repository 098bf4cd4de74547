#!/usr/bin/env bash
# The program opens its one window with its caption and outer size, frame included (on a
# bare server there is no frame, under a window manager the client is what the frame
# leaves), and no lesson runs.
source "$(dirname "$0")/lib.sh"
start_app "$TEXTS"
[[ "$OW x $OH" == "800 x 600" ]] ||
  fail "window is $OW x $OH outside (client $WW x $WH, frame $FRAME), expected 800 x 600"
if [[ -n ${WM_PID:-} && $FRAME == "0 0 0 0" ]]; then
  fail "the window manager put no frame around the window"
fi
painted() {
  shot
  [[ $(pixel 10 500) != 000000 ]]
}
poll 10 painted || fail "the window was not painted within 10 s"
expect_pixel 10 10 "$(pixel 10 500)" "the empty drawing surface shows the window background"
button_enabled || fail "the button is not enabled at start"
icon_sizes "$WIN" | grep -qx 256x256 ||
  fail "the window shows no 256-pixel application icon"
kill -0 "$APP_PID" || fail "the program has ended"
echo "window: outer 800 x 600 (client $WW x $WH, frame $FRAME) with its caption, as expected"
