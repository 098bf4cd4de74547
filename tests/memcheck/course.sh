#!/usr/bin/env bash
# The real program under Valgrind's memcheck for one whole course, clicked through as a
# learner would and closed by its window's close box: no error and no leak of ours. What
# the toolkit and the libraries under it report of their own is suppressed by toolkit.supp.
#   course.sh <program built without sanitizers> <lesson texts> <kg-close-window>
here=$(cd "$(dirname "$0")" && pwd)
program=$1 texts=$2 closer=$3
set -- /bin/false "$texts"
source "$here/../e2e/lib.sh"

APP="$WORK/under-memcheck"
cat >"$APP" <<WRAPPER
#!/bin/sh
exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --child-silent-after-fork=yes \
  --num-callers=40 --suppressions="$here/toolkit.supp" --gen-suppressions=all \
  --log-file="$WORK/memcheck.log" "$program"
WRAPPER
chmod +x "$APP"

started=$SECONDS
(cd "$texts" && exec "$APP") >"$WORK/app.log" 2>&1 &
APP_PID=$!
WIN=$(timeout 180 xdotool search --sync --onlyvisible --name '^Kreslení grafů$' | head -1) ||
  fail "no window within 180 s under memcheck"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
WX=$X WY=$Y
echo "window shown after $((SECONDS - started)) s under memcheck"

# The course at 4× (Alt+Up twice): memcheck looks at the memory, not at the pace.
xdotool windowfocus --sync "$WIN" key alt+Up alt+Up
limits=(60 60 60 60 90 90) # seconds each lesson may take under memcheck
for lesson in 1 2 3 4 5 6; do
  take_lesson "${limits[lesson - 1]}" "lesson $lesson under memcheck" 30
done
echo "course finished after $((SECONDS - started)) s"

"$closer" "$WIN" || fail "could not close the window"
status=0
wait "$APP_PID" || status=$? # (lib.sh's exit trap then finds it gone)
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|suppressed:' "$WORK/memcheck.log" | sed 's/^==[0-9]*== //'
if [[ $status -ne 0 ]]; then
  cat "$WORK/memcheck.log" >&2
  fail "the program ended with $status under memcheck (99: memcheck found errors)"
fi
grep -q 'ERROR SUMMARY: 0 errors' "$WORK/memcheck.log" || fail "memcheck found errors"
echo "memcheck: one whole course, no error and no leak of ours, exit code 0"
