#!/usr/bin/env bash
# The button from the keyboard, under a window manager that gives the window the focus:
# the focus starts in the text box, where Enter breaks the line; Tab moves it to the
# button, where Enter starts a lesson; when the lesson has disabled the button the focus
# is back in the text box, and Tab, Space start the next.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
start_app "$TEXTS"
xdotool windowactivate --sync "$WIN"
sleep 0.3
xdotool key Return
sleep 0.3
button_enabled || fail "Enter in the text box pressed the button"
xdotool key Tab Return
wait_button_disabled 3 "Tab, Enter did not press the button"
wait_button_enabled 10 "lesson 1"
xdotool key Tab space
wait_button_disabled 3 "Tab, Space did not press the button"
kill -0 "$APP_PID" || fail "the program has ended"
echo "keyboard: Enter in the text box breaks the line; Tab, Enter and Tab, Space press the button"
