#!/usr/bin/env bash
# The program opens its one window with its caption and size, and no lesson runs.
source "$(dirname "$0")/lib.sh"
start_app "$TEXTS"
[[ "$WW x $WH" == "800 x 600" ]] || fail "window is $WW x $WH, expected 800 x 600"
sleep 1
shot
expect_pixel 10 10 "$(pixel 10 500)" "the empty drawing surface shows the window background"
button_enabled || fail "the button is not enabled at start"
icon_sizes "$WIN" | grep -qx 256x256 ||
  fail "the window shows no 256-pixel application icon"
kill -0 "$APP_PID" || fail "the program has ended"
echo "window: caption and 800 x 600 outer size as expected"
