#!/usr/bin/env bash
# The Windows build under Wine beside the Linux build, in the same run, each against its own
# floor so that Wine's overhead divides out: start-up to the window shown (the program and
# kg_floor of each build, the four in turn, each in turn first) and the heaviest ticks
# (kg_floor_bench of each build, in turn), then the installer's size.
#   bench/wine.sh build/release build/windows [start-up rounds] [tick runs] [tick rounds]
# Prints every run, the medians, each build's ratio of program to floor and the Windows
# ratio over the Linux one (the target: at most 1.5).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
rounds=${3:-15} tick_runs=${4:-5} tick_rounds=${5:-15}
source "$bench/xserver.sh"
source "$bench/startup-lib.sh"
cd "$bench/../lessons/texts"
results=$(mktemp)
work=$(mktemp -d)
export KG_WINEPREFIX=$windows/wine-bench WINEPREFIX=$windows/wine-bench
stop() {
  wineserver -k 2>/dev/null || true
  rm -rf "$results" "$results.log" "$work"
  stop_x_server
}
trap stop EXIT
start_x_server

# One Wine server, kept up for the whole run, with this display's desktop: each program
# then starts as it would on a running Windows session.
"$windows/wine-run.sh" cmd /c exit 0 # makes the prefix on a first run
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
"$windows/wine-run.sh" cmd /c exit 0 # starts Wine's services and the desktop
under_wine() { printf '#!/bin/sh\nexec %q %q "$@"\n' "$windows/wine-run.sh" "$1" >"$2" && chmod +x "$2"; }
under_wine "$windows/app/kresleni-grafu.exe" "$work/program-wine"
under_wine "$windows/bench/floor/kg_floor.exe" "$work/floor-wine"

echo "Start-up, $rounds rounds:"
for ((round = 1; round <= rounds; round++)); do
  runs=(program floor program-wine floor-wine)
  for ((turn = 0; turn < 4; turn++)); do
    case ${runs[(turn + round) % 4]} in
      program) measure program "$linux/app/kresleni-grafu" 'Kreslení grafů' ;;
      floor) measure floor "$linux/bench/floor/kg_floor" 'Floor' ;;
      program-wine) measure program-wine "$work/program-wine" 'Kreslení grafů' ;;
      floor-wine) measure floor-wine "$work/floor-wine" 'Floor' ;;
    esac
  done
done
startup_ratio() {
  local p f
  read -r p _ _ < <(stats "$1" 2)
  read -r f _ _ < <(stats "$2" 2)
  echo "$(ratio "$p" "$f") $p $f"
}
read -r linux_startup lp lf < <(startup_ratio program floor)
read -r wine_startup wp wf < <(startup_ratio program-wine floor-wine)

# The ticks' medians of one kg_floor_bench run: "<program ms> <floor ms>" for the line $2.
tick_figures() {
  awk -v what="$2" 'index($0, what) == 1 { getline floor; split($0, p, "median"); split(floor, f, "median");
                                           split(p[2], pv, " "); split(f[2], fv, " "); print pv[1], fv[1]; exit }' "$1"
}
echo "Heaviest ticks, $tick_runs runs of $tick_rounds rounds:"
texts_windows=$("$windows/wine-run.sh" winepath -w "$PWD" | tr -d '\r')
for ((run = 1; run <= tick_runs; run++)); do
  for build in $( ((run % 2)) && echo "linux windows" || echo "windows linux"); do
    if [[ $build == linux ]]; then
      QT_QPA_PLATFORM=xcb "$linux/bench/kg_floor_bench" "$PWD" "$tick_rounds" >"$work/ticks.txt" 2>/dev/null
    else
      "$windows/wine-run.sh" "$windows/bench/kg_floor_bench.exe" "$texts_windows" "$tick_rounds" \
        2>/dev/null | tr -d '\r' >"$work/ticks.txt"
    fi
    for lesson in 3 4; do
      read -r p f < <(tick_figures "$work/ticks.txt" "lesson $lesson's second tick")
      echo "$build-tick$lesson $p $f $(ratio "$p" "$f")" | tee -a "$results"
    done
  done
done
tick_ratio() { awk -v l="$1" '$1 == l { print $4 }' "$results" | sort -n |
  awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo
echo "start-up to the window shown, medians: Linux program $lp ms, floor $lf ms, ratio $linux_startup;" \
  "under Wine program $wp ms, floor $wf ms, ratio $wine_startup; Wine's ratio over Linux's $(ratio "$wine_startup" "$linux_startup")"
for lesson in 3 4; do
  l=$(tick_ratio "linux-tick$lesson") w=$(tick_ratio "windows-tick$lesson")
  echo "lesson $lesson's second tick, program over floor, median of the runs: Linux $l, under Wine $w; Wine's over Linux's $(ratio "$w" "$l")"
done
setup=$(find "$windows" -maxdepth 1 -name 'kresleni-grafu-*-setup.exe' | head -1)
if [[ -n $setup ]]; then
  echo "installer: $(basename "$setup") $(awk -v b="$(stat -c %s "$setup")" 'BEGIN { printf "%.1f", b / 1048576 }') MiB"
fi
