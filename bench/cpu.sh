#!/usr/bin/env bash
# Processor time of the program on an X server: idle with only the credit line running,
# against the floor program (bench/floor) idle, in turn; then over one whole course clicked
# through as a learner would (tests/e2e/lib.sh); then paused for $seconds in the middle of
# the sine, against the same program idle before its first lesson:
#   bench/cpu.sh build/release/app/kresleni-grafu build/release/bench/floor/kg_floor [seconds] [rounds]
# Prints the share of one core that each takes.
set -euo pipefail
app=$(realpath "$1")
floor=$(realpath "$2")
seconds=${3:-30}
rounds=${4:-2}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xserver.sh"
start_x_server
set -- "$app" "$here/../lessons/texts"
source "$here/../tests/e2e/lib.sh"
trap 'kill "${APP_PID:-0}" 2>/dev/null || true; rm -rf "$WORK"; stop_x_server' EXIT
hz=$(getconf CLK_TCK)

# The processor time, in clock ticks, that process $1 has taken so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# idle <label> <program> <caption>: the share of one core over $seconds, once its window
# is shown and has settled.
idle() {
  local pid before after
  (cd "$TEXTS" && exec "$2") >/dev/null 2>&1 &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "^$3\$" >/dev/null
  sleep 2
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v l="$1" -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%s idle: %.3f %% of one core (%d ticks of 1/%d s in %d s)\n", l, 100 * t / hz / s, t, hz, s }'
}

for ((round = 1; round <= rounds; round++)); do
  if ((round % 2)); then
    idle program "$app" 'Kreslení grafů'
    idle floor "$floor" 'Floor'
  else
    idle floor "$floor" 'Floor'
    idle program "$app" 'Kreslení grafů'
  fi
done

start_app "$TEXTS"
sleep 2
before=$(cpu_ticks "$APP_PID")
started=$(date +%s%N)
limits=(10 25 12 12 15 15)
for lesson in 1 2 3 4 5 6; do
  click_button
  sleep 0.5
  wait_button_enabled "${limits[lesson - 1]}" "lesson $lesson"
done
after=$(cpu_ticks "$APP_PID")
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
awk -v t=$((after - before)) -v hz="$hz" -v ms="$elapsed_ms" \
  'BEGIN { printf "program over the whole course: %.2f s of processor time in %.1f s, %.2f %% of one core\n", t / hz, ms / 1000, 100 * t / hz / (ms / 1000) }'

# Paused in lesson 5: no lesson ticks, so no more than the credit line that goes on.
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
start_app "$TEXTS"
sleep 2
before=$(cpu_ticks "$APP_PID")
sleep "$seconds"
after=$(cpu_ticks "$APP_PID")
idle_ticks=$((after - before))
for lesson in 1 2 3 4; do
  click_button
  sleep 0.5
  xdotool key alt+Right
  wait_button_enabled 5 "lesson $lesson finished at once"
done
click_button
sleep 1
xdotool key F9
sleep 1
before=$(cpu_ticks "$APP_PID")
sleep "$seconds"
after=$(cpu_ticks "$APP_PID")
awk -v p=$((after - before)) -v i="$idle_ticks" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "program paused in lesson 5: %.3f %% of one core; the same program idle before its first lesson: %.3f %% (difference %.3f %%)\n", 100 * p / hz / s, 100 * i / hz / s, 100 * (p - i) / hz / s }'
