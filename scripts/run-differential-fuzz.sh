#!/usr/bin/env bash
# The interpreter against g++: random programs (interpreter/tests/differential) run by the
# interpreter and compiled by g++, in batches of one compiled file each, the first batch
# from <seed>, the next from <seed> + 1 and so on.
#   run-differential-fuzz.sh <build folder> <seed> <programs per batch> [<seconds>]
# Without <seconds> it runs one batch (what each test run does); with it, batches until that
# time has passed. A difference prints the program and what differs, and the batch's file is
# kept under <build folder>/differential; the script fails when there was one. The last
# line gives the batches, programs, statements and minutes.
set -euo pipefail
(($# >= 3)) || { echo "usage: run-differential-fuzz.sh <build folder> <seed> <programs> [<seconds>]" >&2; exit 2; }
build=$(cd "$1" && pwd) seed=$2 count=$3 seconds=${4:-0}
here=$(cd "$(dirname "$0")/.." && pwd)
differential=$here/interpreter/tests/differential
driver=$build/interpreter/tests/kg_interpreter_differential
read -r -a flags <"$build/interpreter/tests/differential-flags.txt"
kept=$build/differential
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A compiled program that traps leaves its objects behind: that is no leak of the interpreter.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# g++'s checks of what C++ leaves undefined, each a trap that the driver catches; the
# library's inline functions (std::abs) are its own, not the driver's, which are checked
# otherwise (-Bsymbolic).
checks=(-fsanitize=signed-integer-overflow,integer-divide-by-zero,float-cast-overflow,shift
  -fsanitize-undefined-trap-on-error)
first=$seed start=$SECONDS batches=0 programs=0 statements=0 stopped=0 untrapped=0 failed=0
while :; do
  python3 "$differential/generate_programs.py" "$seed" "$count" >"$work/programs.cpp"
  g++ -std=c++20 -O0 -w -fPIC -shared -Wl,-Bsymbolic "${checks[@]}" "${flags[@]}" -I"$differential" \
    "$work/programs.cpp" -o "$work/programs.so"
  if ! "$driver" "$work/programs.so" >"$work/log" 2>&1; then
    failed=1
    mkdir -p "$kept"
    cp "$work/programs.cpp" "$kept/programs-$seed.cpp"
    grep -v '^programs \|^  stopped: ' "$work/log" | head -200
    echo "seed $seed: kept as $kept/programs-$seed.cpp"
  fi
  summary=$(grep '^programs ' "$work/log" || { tail -20 "$work/log"; exit 1; })
  ((seconds > 0)) || grep '^  stopped: ' "$work/log" || true
  read -r _ p _ s _ _ _ _ u _ _ _ t _ _ <<<"${summary//[,()]/}"
  batches=$((batches + 1)) programs=$((programs + p)) statements=$((statements + s))
  stopped=$((stopped + u)) untrapped=$((untrapped + t)) seed=$((seed + 1))
  ((SECONDS - start < seconds)) || break
done
echo "batches $batches, programs $programs, statements $statements, stopped by undefined" \
  "behaviour $stopped (untrapped by g++ $untrapped), minutes $(((SECONDS - start) / 60)), seeds $first to $((seed - 1))"
exit $failed
