#!/usr/bin/env bash
# The button from the keyboard, under a window manager that gives the window the focus:
# the focus starts in the text box, where Enter breaks the line; Tab moves it to the
# button, where Enter starts a lesson; the disabled button hands the focus on, and takes it
# back when the lesson enables it again, so Space alone starts the next; a second Space, in
# that lesson, presses nothing (the pause button least of all): the lesson ends in time.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
start_app "$TEXTS"
xdotool windowactivate --sync "$WIN"
window_focused() { [[ $(xdotool getwindowfocus) == "$WIN" ]]; }
poll 3 window_focused || fail "the window did not take the keyboard's focus"
xdotool key Return
sleep 0.3 # no check for something that must not happen comes sooner
button_enabled || fail "Enter in the text box pressed the button"
xdotool key Tab Return
wait_button_disabled 3 "Tab, Enter did not press the button"
wait_button_enabled 10 "lesson 1"
xdotool key space space
wait_button_disabled 3 "Space did not press the button that took the focus back"
wait_button_enabled 30 "lesson 2 after Space twice, the second during the lesson (paused?)"
kill -0 "$APP_PID" || fail "the program has ended"
echo "keyboard: Enter in the text box breaks the line; Tab, Enter press the button, and Space once it is back; a second Space in the lesson paused nothing"
