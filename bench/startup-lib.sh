# What bench/startup.sh and bench/wine.sh share: one timed start of a program and the
# medians of what was measured. The caller sets `results`, the file that collects the runs.

# measure <label> <program> <caption>: one run, as "<label> <ms to the window> <peak KiB>".
measure() {
  local start shown pid peak
  start=$(date +%s%N)
  "$2" >"$results.log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1; do
    if (($(date +%s%N) - start > 20000000000)); then
      echo "$1: no window within 20 s" >&2
      cat "$results.log" >&2
      exit 1
    fi
    sleep 0.002
  done
  shown=$(date +%s%N)
  sleep 2 # the first repaints (and the program's marquee) run meanwhile
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$1 $(((shown - start) / 1000000)) $peak" | tee -a "$results"
}

# median and range of column $2 for label $1
stats() { awk -v l="$1" -v c="$2" '$1 == l { print $c }' "$results" | sort -n |
  awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                            printf "%s %s %s\n", m, v[1], v[NR] }'; }

# a / b with two decimals
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
