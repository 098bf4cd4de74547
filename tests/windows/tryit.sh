#!/usr/bin/env bash
# The try-it window of the Windows program under Wine: Ctrl+E opens it, a program typed on
# the keyboard and run with Ctrl+Return draws; the code is kept in the user's application
# data folder (%APPDATA%), so that after the program is killed and started again it is back.
#   tryit.sh <program under Wine> <lesson texts>
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$(realpath "$0")")/../e2e/tryit-lib.sh"

# The code kept in the user's roaming application data of the build's Wine prefix, if any.
kept_code() {
  find "${KG_WINEPREFIX:-$(dirname "$APP")/wine}/drive_c/users" -path '*AppData/Roaming*' \
    -name 'vlastni-kod.cpp' 2>/dev/null || true
}
# A fresh start: no code kept from an earlier run in this Wine prefix.
kept_code | xargs -r -d '\n' rm -f

start_app "$TEXTS"
open_tryit
choose_free_drawing # the exercises' list opens on the first exercise
type_and_run 'Image1->Canvas()->Brush.Color = clBlue;
Image1->Canvas()->Rectangle(100, 100, 200, 150);'
poll 10 blue_box || fail "the blue box was not drawn"
saved() { [[ -n $(kept_code) ]]; }
poll 10 saved || fail "the code was not kept in the application data folder (AppData\\Roaming)"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=

start_app "$TEXTS"
open_tryit
shot
[[ $(tryit_pixel 150 125) == FFFFFF ]] || fail "the canvas of a fresh start is not the clean surface"
xdotool key --clearmodifiers ctrl+Return
poll 10 blue_box || fail "after a kill and a new start the code was not back"
kill -0 "$APP_PID" || fail "the program has ended"
echo "windows tryit: Ctrl+E opened the window, the typed program drew, the code was kept in AppData\\Roaming and was back after a kill"
