# A virtual X server of the benchmark's own when there is no display: Xvfb picks a free
# display number itself (-displayfd), so that servers started at the same time by others
# cannot take the same one. It never resets (-noreset): by default an X server resets when
# its last client leaves, and a program that connects meanwhile fails to start.
start_x_server() {
  [[ -n "${DISPLAY:-}" ]] && return 0
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberfile" 2>/dev/null &
  KG_XVFB_PID=$!
  until [[ -s "$numberfile" ]]; do sleep 0.05; done
  export DISPLAY=":$(head -1 "$numberfile")"
  rm -f "$numberfile"
}

stop_x_server() {
  if [[ -n "${KG_XVFB_PID:-}" ]]; then
    kill "$KG_XVFB_PID" 2>/dev/null || true
    wait "$KG_XVFB_PID" 2>/dev/null || true
  fi
}
