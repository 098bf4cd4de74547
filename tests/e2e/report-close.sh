#!/usr/bin/env bash
# Under a window manager, a close request while an error report is open: the open report
# blocks the window and Qt drops the request, so the program runs on with the report open
# and hangs on nothing; once the report is closed, closing the window ends the program at
# once with exit code 0. (Started where the lesson texts are not, lesson 2 fails at its
# first tick, 0.1 s after the click, and again every 5 s: on a slow machine a next report
# may come before the window is closed, and is closed in turn.)
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
start_lesson_two_without_texts
BOX=$(timeout 3 xdotool search --sync --onlyvisible --name '^kresleni-grafu$' | head -1) ||
  fail "no error report within 3 s"
wmctrl -i -c "$WIN"
sleep 1 # time for the close request to end the program, were it not dropped
kill -0 "$APP_PID" || fail "the program ended while its error report was open"
xdotool search --onlyvisible --name '^kresleni-grafu$' >/dev/null || fail "the error report is gone"
report_open() { xdotool search --onlyvisible --name '^kresleni-grafu$' >/dev/null; }
box_gone() { ! xdotool search --onlyvisible --name '^kresleni-grafu$' | grep -qx "$BOX"; }
program_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
ended_or_report() { program_ended || report_open; }
# Each round closes the open report, then the window; the program must end, unless the
# next failing tick has opened a new report meanwhile (which again drops the close).
for round in 1 2 3; do
  BOX=$(xdotool search --onlyvisible --name '^kresleni-grafu$' | head -1)
  wmctrl -i -c "$BOX"
  poll 2 box_gone || fail "the error report did not close within 2 s"
  closed_at=$(now_ms)
  wmctrl -i -c "$WIN"
  poll 3 ended_or_report || fail "the program did not end within 3 s of the window's close"
  program_ended && break
done
program_ended || fail "a new report came in each of 3 rounds"
ended_in=$(($(now_ms) - closed_at))
wait_app_end 1
echo "report-close: a close with the report open was dropped; after the report closed, the program ended within $ended_in ms of the window's close (round $round) with exit code $APP_RC"
[[ $APP_RC == 0 ]] || fail "the program ended with exit code $APP_RC, expected 0"
