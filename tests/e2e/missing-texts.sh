#!/usr/bin/env bash
# Started where the lesson texts are not, lesson 2 fails at each tick: one error
# report is open at a time, never a pile of them, and the program keeps running.
source "$(dirname "$0")/lib.sh"
start_lesson_two_without_texts
# Lesson 2 ticks at 0.1, 5.1 and 10.1 s and fails each time: the first report opens a box,
# the next two, which come while it is open, go to standard error. Until they have come,
# never more than one box is open.
count_reports() {
  boxes=$(xdotool search --onlyvisible --name '^kresleni-grafu$' | wc -l)
  ((boxes <= 1)) || fail "$boxes error reports are open, expected at most 1"
  reported=$(grep -c "Cannot open file \"$WORK/empty/t1_1.txt\". " "$WORK/app.log" || true)
  ((reported >= 2))
}
poll 20 count_reports ||
  fail "$reported reports went to standard error within 20 s of the click, expected 2"
[[ $boxes == 1 ]] || fail "$boxes error reports are open, expected exactly 1"
kill -0 "$APP_PID" || fail "the program has ended"
echo "missing texts: one report open, $reported more written to standard error after $(($(now_ms) - CLICKED_MS)) ms"
