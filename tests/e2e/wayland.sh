#!/usr/bin/env bash
# The program under Wayland, natively (QT_QPA_PLATFORM=wayland), in a headless weston
# with its desktop shell on a 1024 x 768 output. A Wayland compositor lets no program
# inject input into another, so this test runs kresleni-grafu-remote, the program started
# exactly as main starts it with a remote control on its window that takes commands on
# standard input (platform/testing/RemoteControl.h); the pictures come from weston's own
# screenshooter. The window's outer size includes the title bar and borders that Qt draws
# itself under weston.
#
# The course draws the same picture as under X: every sample point, and with E2E_SURFACE
# naming the surface that the X test saved, the same pixels. The credit line is whole, also
# when maximised. Then a table of desktop actions, as the window's own title bar buttons
# ask them of the compositor: the outer size and state after each. Closing ends the program
# at once with exit code 0.
source "$(dirname "$0")/lib.sh"

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=kg-e2e
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$WORK/weston.log" 2>&1 &
WM_PID=$!
weston_ready() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; }
poll 10 weston_ready || fail "weston did not start within 10 s: $(cat "$WORK/weston.log")"

mkfifo "$WORK/commands"
(cd "$TEXTS" && QT_QPA_PLATFORM=wayland exec "$APP" <"$WORK/commands" >"$WORK/answers" 2>"$WORK/app.log") &
APP_PID=$!
exec 3>"$WORK/commands"
asked=0

# Sends one command and puts its answer into ANSWER (no subshell: it counts the answers).
ask() {
  echo "$*" >&3
  asked=$((asked + 1))
  local deadline=$(($(now_ms) + 10000))
  until (($(wc -l <"$WORK/answers") >= asked)); do
    (($(now_ms) < deadline)) || fail "no answer to '$*' within 10 s"
    sleep 0.05
  done
  ANSWER=$(sed -n "${asked}p" "$WORK/answers")
}

# Waits until the window has settled at its answer to "geometry" and puts that into
# GEOMETRY.
settle_geometry() {
  local last="" deadline=$(($(now_ms) + 10000))
  while (($(now_ms) < deadline)); do
    sleep 0.5
    ask geometry
    GEOMETRY=$ANSWER
    [[ $GEOMETRY == "$last" ]] && return 0
    last=$GEOMETRY
  done
  fail "the window did not settle within 10 s"
}

# A screenshot of the whole output into $WORK/shot.png.
shot() {
  rm -rf "$WORK/shots" && mkdir "$WORK/shots"
  (cd "$WORK/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
  mv "$WORK/shots"/*.png "$WORK/shot.png"
}

# Finds the surface on screen in the latest screenshot by its cosine, the only pure blue
# there: its first point is at (41, 28) of the surface. Sets WX, WY.
find_surface() {
  local box
  box=$(convert "$WORK/shot.png" -fill black +opaque '#0000FF' -format '%@' info:)
  [[ $box =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || fail "no cosine on screen ($box)"
  WX=$((BASH_REMATCH[1] - 41)) WY=$((BASH_REMATCH[2] - 28))
}

settle_geometry
echo "start: $GEOMETRY"
[[ $GEOMETRY == "outer 800x600 "*" normal" ]] ||
  fail "the window came up as '$GEOMETRY', expected outer 800x600"

enabled() {
  ask enabled
  [[ $ANSWER == yes ]]
}
disabled() { ! enabled; }
# The course at 4× (two steps down the speed box): the surface is compared pixel for pixel,
# not timed.
ask keys Down Rychlost výuky
ask keys Down Rychlost výuky
[[ $ANSWER == ok ]] || fail "the remote control pressed no keys ($ANSWER)"
limits=(10 25 12 12 15 15) # seconds each lesson may take, far above their length
course_started=$SECONDS
for lesson in 1 2 3 4 5 6; do
  ask press
  [[ $ANSWER == pressed ]] || fail "the button was not enabled for lesson $lesson ($ANSWER)"
  poll 3 disabled || fail "lesson $lesson did not disable the button"
  poll "${limits[lesson - 1]}" enabled || fail "lesson $lesson did not end within ${limits[lesson - 1]} s"
done
echo "course: six lessons in $((SECONDS - course_started)) s at 4x"
ask press
[[ $ANSWER == pressed ]] || fail "the seventh press found the button disabled"
poll 3 disabled || fail "the seventh press did not disable the button"
shot
cp "$WORK/shot.png" "${E2E_SCREENSHOT:-/dev/null}" 2>/dev/null || true
find_surface
check_course_picture
if [[ -n ${E2E_SURFACE:-} ]]; then
  crop_surface "$WORK/surface.png"
  differing=$(compare -metric AE "$WORK/surface.png" "$E2E_SURFACE" null: 2>&1 || true)
  [[ $differing == 0 ]] || fail "$differing pixels of the surface differ from the picture under X"
  echo "course: the surface equals the one under X pixel for pixel"
fi
cells=$(inked_cells 800 600)
[[ $cells == 17 ]] || fail "$cells cells of the credit line hold ink, expected 17"

# action      outer size   state
table=(
  "maximize   1024x736     maximized"
  "restore    800x600      normal"
  "resize     1000x700     normal"
  "maximize   1024x736     maximized"
  "restore    1000x700     normal"
)
for row in "${table[@]}"; do
  read -r action outer state <<<"$row"
  if [[ $action == resize ]]; then
    ask geometry
    [[ $ANSWER =~ ^outer\ ([0-9]+)x([0-9]+)\ client\ ([0-9]+)x([0-9]+) ]]
    action="resize $((1000 - BASH_REMATCH[1] + BASH_REMATCH[3])) $((700 - BASH_REMATCH[2] + BASH_REMATCH[4]))"
  fi
  ask "$action"
  [[ $ANSWER == ok ]] || fail "'$action' was not taken ($ANSWER)"
  settle_geometry
  echo "$action: $GEOMETRY"
  [[ $GEOMETRY == "outer $outer "*" $state" ]] ||
    fail "after '$action' the window is '$GEOMETRY', expected outer $outer, $state"
  if [[ $action == maximize && -z ${credit_checked:-} ]]; then
    credit_checked=yes
    line_whole() { # a whole pass of the credit line after the repaint
      shot
      find_surface
      cells=$(inked_cells 1024 736)
      [[ $cells == 17 ]]
    }
    poll 10 line_whole || fail "$cells cells of the credit line hold ink when maximised, expected 17"
    echo "credit line when maximised: 17 cells at X = 376 ..., Y = 688"
  fi
done

ask minimize
[[ $ANSWER == ok ]] || fail "'minimize' was not taken ($ANSWER)"
off_screen() {
  shot
  convert "$WORK/shot.png" -fill black +opaque '#0000FF' -format '%@' info: 2>/dev/null | grep -q '^0x0'
}
poll 5 off_screen || fail "the window is still on screen 5 s after 'minimize'"
ask geometry
echo "minimize: $ANSWER; the compositor shows the window no more"

closed_at=$(date +%s%N)
ask close
wait_app_end 3
echo "close: the program ended after $((($(date +%s%N) - closed_at) / 1000000)) ms with exit code $APP_RC"
[[ $APP_RC == 0 ]] || fail "the program ended with exit code $APP_RC, expected 0"
echo "wayland: the course, the credit line and the desktop actions as expected"
