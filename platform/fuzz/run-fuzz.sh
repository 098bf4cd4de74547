#!/usr/bin/env bash
# Fuzzes the lesson-text decoder for a bounded time, from the decoding fixtures and the
# lesson texts, in a fresh corpus:
#   run-fuzz.sh <fuzzer> <seed writer> <lesson texts folder> <seconds> [libFuzzer flags]
# Prints libFuzzer's final figures (executions, coverage); on a finding, its report and
# the input that caused it.
set -euo pipefail
fuzzer=$1 seeds=$2 texts=$3 seconds=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/seeds"
"$seeds" "$work/seeds"
cp "$texts"/*.txt "$work/seeds/"
if ! "$fuzzer" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
  -artifact_prefix="$work/" "$@" "$work/corpus" "$work/seeds" >"$work/log" 2>&1; then
  tail -60 "$work/log"
  for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [[ -e $input ]] && { echo "input $(basename "$input"):"; od -A d -t x1 "$input" | head -40; }
  done
  exit 1
fi
grep -E '^#[0-9]+[[:space:]]+DONE|^Done|^stat::(number_of_executed_units|peak_rss_mb)' "$work/log"
echo "corpus: $(find "$work/corpus" -type f | wc -l) new inputs"
