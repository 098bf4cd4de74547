#!/usr/bin/env bash
# The course as a screen reader follows it and the picture kept at its end: an AT-SPI client
# (accessibility.py) reads the names, roles and the surface's description after each lesson
# and counts the announcements, then saves the finished picture through the surface's menu
# and the file dialog, and compares the file with the surface's pixels on the screen; last, a
# mistake in the try-it window is told and read from its message line.

# A session bus of its own, on which the accessibility bus is found.
if [[ -z ${KG_OWN_SESSION:-} ]]; then
  exec env KG_OWN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
trap 'kill "${APP_PID:-0}" 2>/dev/null; kill -- -"${BUS_PID:-0}" 2>/dev/null; rm -rf "$WORK"' EXIT

# The accessibility bus and its registry, in a process group of their own.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
BUS_PID=$!

# A home whose pictures folder the dialog proposes; Qt's accessibility on, as a screen
# reader running on the desktop turns it on.
mkdir -p "$WORK/home/Pictures"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app "$TEXTS"
/usr/bin/python3 "$(dirname "$0")/accessibility.py" "$WX" "$WY" "$WORK" \
  "${E2E_MENU_SCREENSHOT:-}" || fail "see above"
kill -0 "$APP_PID" || fail "the program has ended"
