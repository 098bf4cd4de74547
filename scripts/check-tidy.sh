#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over our own code, with the compile commands of a built
# folder that compiles file by file (default build/release: the debug preset compiles in
# batches, whose commands name no file of ours); fails on any finding, and when no file
# was checked. KG_TIDY_FILES, a regular expression of paths, narrows it to some files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" "${KG_TIDY_FILES:-^$root/(app|window|lessons|graph|marquee|controls|guide|tryit|platform|interpreter|exercises|tests|bench)/}" \
  >"$log" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
  grep -v -e '^clang-tidy-[0-9]* ' -e 'warnings\? generated\.$' "$log" >&2
  echo "tidy: clang-tidy found what .clang-tidy forbids" >&2
  exit 1
fi
checked=$(grep -c '^clang-tidy-[0-9]* ' "$log" || true)
if [[ $checked -eq 0 ]]; then
  echo "tidy: no file of ours in $build/compile_commands.json was checked" >&2
  exit 1
fi
echo "tidy: clang-tidy finds nothing in $checked files"
