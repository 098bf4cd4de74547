#!/usr/bin/env bash
# The interpreter under libFuzzer, from the committed corpus (corpus/ beside this script) and
# the seed folders given (the lessons' snippets, the exercises).
#   run-fuzz.sh replay <fuzzer> <findings folder> <seed folder>...
#   run-fuzz.sh search <fuzzer> <findings folder> <seconds> <seed folder>...
# replay runs every one of those inputs once (what each test run does); search looks for new
# inputs for a bounded time and keeps those that reach new code in <findings folder>/corpus.
# The findings folder belongs in the build tree: libFuzzer writes there the input of a
# finding (crash-*, leak-*, timeout-*, oom-*), which is then shown. New inputs join the
# committed corpus, made as small as their coverage allows, with
#   <fuzzer> -merge=1 -max_len=4096 interpreter/fuzz/corpus <findings folder>/corpus
set -euo pipefail
mode=$1 fuzzer=$2 findings=$3
shift 3
corpus=$(cd "$(dirname "$0")" && pwd)/corpus
mkdir -p "$findings"
findings=$(cd "$findings" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/started"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$(dirname "$corpus")/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

case $mode in
  replay) # named one by one, each input runs whole, however long
    mapfile -t run < <(find "$corpus" "$@" -type f | sort)
    ;;
  search)
    seconds=$1
    shift
    mkdir -p "$findings/corpus"
    run=(-max_total_time="$seconds" -max_len=4096 -timeout=10 "$findings/corpus" "$corpus" "$@")
    ;;
  *)
    echo "usage: run-fuzz.sh replay|search <fuzzer> <findings folder> [<seconds>] <seed folder>..." >&2
    exit 2
    ;;
esac

if ! "$fuzzer" -print_final_stats=1 -artifact_prefix="$findings/" "${run[@]}" >"$work/log" 2>&1; then
  tail -60 "$work/log"
  grep '^Running: ' "$work/log" | tail -1 # the input of a finding while replaying
  find "$findings" -maxdepth 1 -newer "$work/started" \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | while read -r input; do
    echo "input $input:"
    od -A d -c "$input" | head -40
  done
  exit 1
fi
if [[ $mode == replay ]]; then
  executed=$(grep -c '^Executed ' "$work/log" || true)
  [[ $executed == "${#run[@]}" ]] || { tail -20 "$work/log"; echo "FAIL: $executed of ${#run[@]} inputs ran"; exit 1; }
  echo "replayed: ${#run[@]} inputs"
else
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done|^stat::(number_of_executed_units|peak_rss_mb)' "$work/log"
  echo "corpus: $(find "$findings/corpus" -type f | wc -l) inputs in $findings/corpus"
fi
