#!/usr/bin/env bash
# The view for a projector on a 1024 x 768 screen, under a window manager: Ctrl+Plus again
# and again, and the wheel with Ctrl, stop at the largest step at which the window, frame
# included, stays inside the screen (125 %); F11 fills the screen and F11 again gives the
# window back at that size, inside the screen. The zoom comes back at the next start.
source "$(dirname "$0")/lib.sh"
[[ -n ${WM_PID:-} ]] || fail "this test needs a window manager: run it with E2E_WM=openbox"
read -r SW SH < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
[[ "$SW x $SH" == "1024 x 768" ]] || fail "the screen is $SW x $SH, expected 1024 x 768"

inside_screen() {
  local l r t b
  read -r l r t b <<<"$FRAME"
  ((WX - l >= 0 && WY - t >= 0 && WX - l + OW <= SW && WY - t + OH <= SH))
}

start_app "$TEXTS"
xdotool windowactivate --sync "$WIN"
designed="${WW}x$WH"
xdotool key ctrl+plus
grown() { measure && ((WW > ${designed%x*})); }
poll 3 grown || fail "Ctrl+Plus left the client at ${WW}x$WH"
settle
zoomed="${WW}x$WH"
xdotool key ctrl+plus ctrl+plus ctrl+plus
xdotool mousemove "$((WX + 200))" "$((WY + 200))" keydown ctrl click 4 click 4 keyup ctrl
settle
inside_screen || fail "zoomed, the window ($OW x $OH at $WX,$WY, frame $FRAME) leaves the screen"
# One step back must give the designed size: the keys and the wheel went no step further.
xdotool key ctrl+minus
designed_again() { measure && [[ "${WW}x$WH" == "$designed" ]]; }
poll 3 designed_again || fail "one step back from the largest zoom left ${WW}x$WH, expected $designed"
xdotool key ctrl+plus
zoomed_again() { measure && [[ "${WW}x$WH" == "$zoomed" ]]; }
poll 3 zoomed_again || fail "Ctrl+Plus gave ${WW}x$WH, expected $zoomed"
settle

xdotool key F11
full() { measure && ((WW == SW && WH == SH)); }
poll 5 full || fail "F11 did not fill the screen: ${WW}x$WH"
xdotool key F11
back() { measure && [[ "${WW}x$WH" == "$zoomed" ]]; }
poll 5 back || fail "F11 again left the client at ${WW}x$WH, expected $zoomed"
settle
inside_screen || fail "back from full screen, the window ($OW x $OH at $WX,$WY) leaves the screen"

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
start_app "$TEXTS"
((WW > ${designed%x*} && WW <= ${zoomed%x*})) ||
  fail "the next start came up at ${WW}x$WH, not zoomed as kept (${zoomed}, designed $designed)"
inside_screen || fail "at the next start the window leaves the screen"
echo "projector: at 1024 x 768 the zoom stopped at a client of $zoomed, the window inside the screen; F11 and back gave that size again; the next start came up zoomed at ${WW}x$WH"
