#!/usr/bin/env bash
# Under a window manager, a close request while an error report is open: the open report
# blocks the window and Qt drops the request, so the program runs on with the report open
# and hangs on nothing; once the report is closed, closing the window ends the program at
# once with exit code 0. (Started where the lesson texts are not, lesson 2 fails at its
# first tick, 0.1 s after the click, and again at 5.1 s.)
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
start_lesson_two_without_texts
BOX=$(timeout 3 xdotool search --sync --onlyvisible --name '^kresleni-grafu$' | head -1) ||
  fail "no error report within 3 s"
wmctrl -i -c "$WIN"
sleep 1 # time for the close request to end the program, were it not dropped
kill -0 "$APP_PID" || fail "the program ended while its error report was open"
xdotool search --onlyvisible --name '^kresleni-grafu$' >/dev/null || fail "the error report is gone"
wmctrl -i -c "$BOX"
report_closed() { ! xdotool search --onlyvisible --name '^kresleni-grafu$' >/dev/null; }
poll 2 report_closed || fail "the error report did not close within 2 s"
elapsed=$(($(now_ms) - CLICKED_MS))
((elapsed < 5000)) ||
  fail "too slow: the report closed $elapsed ms after the click, the next failing tick (5100 ms) may have opened another"
closed_at=$(date +%s%N)
wmctrl -i -c "$WIN"
wait_app_end 3
echo "report-close: a close with the report open was dropped, the report closed $elapsed ms after the click; then the program ended in $((($(date +%s%N) - closed_at) / 1000000)) ms with exit code $APP_RC"
[[ $APP_RC == 0 ]] || fail "the program ended with exit code $APP_RC, expected 0"
