#!/usr/bin/env bash
# Start-up time (process start to the window on screen) and peak memory of the program,
# over five runs, on a virtual X server when there is no display:
#   bench/startup.sh build/release/app/kresleni-grafu
set -euo pipefail
app=$(realpath "$1")
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$app"
fi
cd "$(dirname "$0")/../lessons/texts"
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$app" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name '^Kreslení grafů$' >/dev/null; do
    sleep 0.005
  done
  shown=$(date +%s%N)
  sleep 2 # the marquee and the first repaints run meanwhile
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "run $run: window shown after $(((shown - start) / 1000000)) ms, peak memory $((peak / 1024)) MiB"
done
