#!/usr/bin/env bash
# Under a window manager (openbox, E2E_WM=openbox) the window comes up 800 x 600 outside,
# frame included, and from then on the user and the window manager size it: one table of
# desktop actions, each with the outer size and the window manager's state it must leave.
# The widgets keep their places at the top left throughout, the credit line follows the
# outer size when maximised, and closing in the middle of a lesson ends the program at
# once with exit code 0.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
read -r SW SH < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')

# The user drags the frame's bottom right corner until the outer size is $1 x $2.
drag_to_outer_size() {
  local l r t b
  read -r l r t b <<<"$FRAME"
  local corner_x=$((WX + WW + r - 1)) corner_y=$((WY + WH + b - 1))
  # openbox starts the drag with the first motion and follows the next ones
  xdotool mousemove "$corner_x" "$corner_y" sleep 0.2 mousedown 1 sleep 0.2 \
    mousemove "$((corner_x + 20))" "$((corner_y + 20))" sleep 0.2 \
    mousemove "$((corner_x + $1 - OW))" "$((corner_y + $2 - OH))" sleep 0.2 mouseup 1
}

act() {
  case $1 in
    start) ;;
    maximise) wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz ;;
    restore) wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz ;;
    resize) drag_to_outer_size 1000 700 ;;
    minimise) xdotool windowminimize "$WIN" ;;
    unminimise) wmctrl -i -a "$WIN" ;;
  esac
}

start_app "$TEXTS"
take_lesson 10 "lesson 1" # it leaves the surface white in a black frame

#      action      outer size   state
table=(
  "start       800x600      normal"
  "maximise    screen       maximized"
  "restore     800x600      normal"
  "resize      1000x700     normal"
  "maximise    screen       maximized"
  "restore     1000x700     normal"
  "minimise    1000x700     hidden"
  "unminimise  1000x700     normal"
)
for row in "${table[@]}"; do
  read -r action outer state <<<"$row"
  [[ $outer == screen ]] && outer="${SW}x$SH"
  act "$action"
  settle
  echo "$action: outer ${OW}x$OH, client ${WW}x$WH, frame $FRAME, state $(wm_state)"
  [[ "${OW}x$OH" == "$outer" ]] || fail "after '$action' the window is ${OW}x$OH outside, expected $outer"
  [[ $(wm_state) == "$state" ]] || fail "after '$action' the state is $(wm_state), expected $state"
  [[ $state == hidden ]] && continue
  shot
  expect_pixel 0 0 000000 "the surface's frame at the top left after '$action'"
  expect_pixel 0 456 000000 "the surface's bottom left corner after '$action'"
  expect_pixel 2 2 FFFFFF "the surface after '$action'"
  button_enabled || fail "the button is not where it was after '$action'"
done

# The credit line of a maximised window: X from its outer width, Y from its outer height,
# whole again a pass after the repaint that maximising brought.
line_whole() {
  shot
  cells=$(inked_cells "$OW" "$OH")
  [[ $cells == 17 ]]
}
act maximise
settle
poll 10 line_whole ||
  fail "$cells cells of the credit line hold ink at X = $((OW / 2 - 136)), Y = $((OH - 48)) when maximised, expected 17"
echo "credit line when maximised: 17 cells at X = $((OW / 2 - 136)) ..., Y = $((OH - 48))"

# Closing through the window manager in the middle of a lesson.
act restore
settle
click_button
wait_button_disabled 3 "lesson 2 did not start"
closed_at=$(date +%s%N)
wmctrl -i -c "$WIN"
wait_app_end 3
echo "close mid-lesson: the program ended after $((($(date +%s%N) - closed_at) / 1000000)) ms with exit code $APP_RC"
[[ $APP_RC == 0 ]] || fail "the program ended with exit code $APP_RC, expected 0"
echo "desktop: every action left the size and state expected"
