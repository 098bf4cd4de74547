#!/usr/bin/env bash
# Runs a command in a fresh Xvfb server of its own, as xvfb-run does, but with the display
# number chosen by the server itself (-displayfd): tests that start side by side never
# race for one. Clients get in with a cookie: the server takes every cookie of its file,
# whatever display the file names, and the clients' file names the display it took.
# The server never resets (-noreset): a reset when the last client has gone would refuse
# the next one that comes meanwhile.
#   tests/in-xvfb.sh "<Xvfb arguments>" <command> [arguments]
set -euo pipefail
server_args=$1
shift
dir=$(mktemp -d)
server=''
stop() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop EXIT

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$dir/server"
xauth -q -f "$dir/server" add :0 . "$cookie"

# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$dir/server" $server_args 3>"$dir/display" \
  2>"$dir/server.log" &
server=$!
for ((wait = 0; wait < 200; wait++)); do
  [[ -s $dir/display ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/server.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[[ -s $dir/display ]] || { echo "FAIL: Xvfb took no display within 10 s" >&2; exit 1; }
export DISPLAY=:$(head -1 "$dir/display") XAUTHORITY=$dir/clients
touch "$XAUTHORITY"
xauth -q add "$DISPLAY" . "$cookie"
status=0
"$@" || status=$?
exit "$status"
