#!/usr/bin/env bash
# Runs a command in the Wine prefix $KG_WINEPREFIX, which it has to itself, from a fresh
# Wine server: a server left by the test before would still draw through the desktop of that
# test's X server, which has gone. The server is ended again when the command ends.
#   fresh-wine.sh <command> [arguments]
set -uo pipefail
export WINEPREFIX=$KG_WINEPREFIX
end_server() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}
end_server
"$@"
status=$?
end_server
exit "$status"
