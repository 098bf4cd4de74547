#!/usr/bin/env bash
# Start-up time (process start to its window on screen) and peak memory of the program
# against the floor (bench/floor: a plain Qt program with the same three widgets), started
# alternately, in turn first, on one virtual X server:
#   bench/startup.sh build/release/app/kresleni-grafu build/release/bench/floor/kg_floor [rounds] [other build]
# Prints each run, then the median and range of each and the ratios of the medians. An
# other build of the program (an older one, say) is measured in the same rounds too.
set -euo pipefail
app=$(realpath "$1")
floor=$(realpath "$2")
rounds=${3:-10}
other=${4:+$(realpath "$4")}
source "$(dirname "$0")/xserver.sh"
source "$(dirname "$0")/startup-lib.sh"
cd "$(dirname "$0")/../lessons/texts"
results=$(mktemp)
trap 'rm -f "$results" "$results.log"; stop_x_server' EXIT
start_x_server

for ((round = 1; round <= rounds; round++)); do
  runs=(program floor)
  [[ -n $other ]] && runs+=(other)
  for ((turn = 0; turn < ${#runs[@]}; turn++)); do
    case ${runs[(turn + round) % ${#runs[@]}]} in
      program) measure program "$app" 'Kreslení grafů' ;;
      floor) measure floor "$floor" 'Floor' ;;
      other) measure other "$other" 'Kreslení grafů' ;;
    esac
  done
done

read -r pt ptmin ptmax < <(stats program 2)
read -r ft ftmin ftmax < <(stats floor 2)
read -r pm pmmin pmmax < <(stats program 3)
read -r fm fmmin fmmax < <(stats floor 3)
echo "window shown: program median $pt ms ($ptmin-$ptmax), floor median $ft ms ($ftmin-$ftmax), ratio $(awk -v a="$pt" -v b="$ft" 'BEGIN { printf "%.2f", a / b }')"
if [[ -n $other ]]; then
  read -r ot otmin otmax < <(stats other 2)
  read -r om ommin ommax < <(stats other 3)
  echo "other build: window shown median $ot ms ($otmin-$otmax), ratio $(awk -v a="$ot" -v b="$ft" 'BEGIN { printf "%.2f", a / b }'); peak memory median $((om / 1024)) MiB, ratio $(awk -v a="$om" -v b="$fm" 'BEGIN { printf "%.2f", a / b }')"
fi
echo "peak memory: program median $((pm / 1024)) MiB ($pmmin-$pmmax KiB), floor median $((fm / 1024)) MiB ($fmmin-$fmmax KiB), ratio $(awk -v a="$pm" -v b="$fm" 'BEGIN { printf "%.2f", a / b }')"
