#!/usr/bin/env bash
# A fuzzer built with libFuzzer, from its committed corpus and the seed folders given; replay
# also takes a harness built with tests/tools/FuzzReplay.cpp, which reads its inputs alike.
#   run-fuzz.sh replay <fuzzer> <corpus> <findings folder> <max length> [<seed>...]
#   run-fuzz.sh search <fuzzer> <corpus> <findings folder> <max length> <seconds> [<seed>...]
# A seed is a folder of inputs, or a program (an executable file) that writes inputs into
# the folder it is given. replay runs every one of those inputs once (what each test run
# does); search looks for new inputs for a bounded time and keeps those that reach new code
# in <findings folder>/corpus. The findings folder belongs in the build tree: libFuzzer
# writes there the input of a finding (crash-*, leak-*, timeout-*, oom-*), which is then
# shown. A file leaks.supp beside the corpus holds LeakSanitizer's suppressions. New inputs
# join the committed corpus, made as small as their coverage allows, with
#   <fuzzer> -merge=1 -max_len=<max length> <corpus> <findings folder>/corpus
set -euo pipefail
usage() {
  echo "usage: run-fuzz.sh replay|search <fuzzer> <corpus> <findings> <max length> [<seconds>] [<seed>...]" >&2
  exit 2
}
(($# >= 5)) || usage
mode=$1 fuzzer=$2 corpus=$(cd "$3" && pwd) findings=$4 max_len=$5
shift 5
mkdir -p "$findings"
findings=$(cd "$findings" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/started"
export QT_QPA_PLATFORM=offscreen
if [[ -f $(dirname "$corpus")/leaks.supp ]]; then
  export LSAN_OPTIONS="suppressions=$(dirname "$corpus")/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi

if [[ $mode == search ]]; then
  (($# >= 1)) || usage
  seconds=$1
  shift
fi
seeds=()
for seed; do
  if [[ -f $seed && -x $seed ]]; then
    mkdir -p "$work/seeds-${#seeds[@]}"
    "$seed" "$work/seeds-${#seeds[@]}"
    seeds+=("$work/seeds-${#seeds[@]}")
  else
    seeds+=("$seed")
  fi
done

case $mode in
  replay) # named one by one, each input runs whole, however long
    mapfile -t run < <(find "$corpus" "${seeds[@]}" -type f | sort)
    ;;
  search)
    mkdir -p "$findings/corpus"
    run=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 "$findings/corpus" "$corpus"
      "${seeds[@]}")
    ;;
  *) usage ;;
esac

if ! "$fuzzer" -print_final_stats=1 -artifact_prefix="$findings/" "${run[@]}" >"$work/log" 2>&1; then
  tail -60 "$work/log"
  grep '^Running: ' "$work/log" | tail -1 # the input of a finding while replaying
  find "$findings" -maxdepth 1 -newer "$work/started" \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | while read -r input; do
    echo "input $input:"
    od -A d -t x1z "$input" | head -40
  done
  exit 1
fi
if [[ $mode == replay ]]; then
  executed=$(grep -c '^Executed ' "$work/log" || true)
  [[ $executed == "${#run[@]}" ]] || { tail -20 "$work/log"; echo "FAIL: $executed of ${#run[@]} inputs ran"; exit 1; }
  echo "replayed: $(find "$corpus" -type f | wc -l) committed inputs, $((${#run[@]} - $(find "$corpus" -type f | wc -l))) seeds"
else
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done|^stat::(number_of_executed_units|peak_rss_mb)' "$work/log"
  echo "corpus: $(find "$findings/corpus" -type f | wc -l) inputs in $findings/corpus"
fi
