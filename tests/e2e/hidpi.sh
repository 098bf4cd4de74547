#!/usr/bin/env bash
# On a screen of twice the density the drawing is scaled by whole pixels: every pixel of
# the surface becomes a 2 x 2 block of its exact colour, with no blurred shades between.
# (The surface's last column lies under the text box and is left out.) The window is
# 800 x 600 logical pixels outside. A window manager's frame is in device pixels: openbox's
# 1 + 1 by 20 + 5 is no whole number of logical pixels, and Qt rounds it, so there the
# outer size may miss 1600 x 1200 device pixels by a pixel or two.
source "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=2
start_app "$TEXTS"
if [[ -z ${WM_PID:-} ]]; then
  [[ "$OW x $OH" == "1600 x 1200" ]] || fail "window is $OW x $OH at scale 2, expected 1600 x 1200"
else
  ((OW >= 1598 && OW <= 1602 && OH >= 1198 && OH <= 1202)) ||
    fail "window is $OW x $OH outside (frame $FRAME) at scale 2, expected 1600 x 1200 within 2"
fi
xdotool mousemove "$((WX + 2 * 604))" "$((WY + 2 * 16))" click 1
# lesson 1's second tick (0.2 s) draws the pale yellow surface and "Image1", white at 5.2 s
pale_yellow() {
  shot
  [[ $(pixel 2 2) == FFFFE1 ]]
}
poll 4.5 pale_yellow || fail "the surface did not turn pale yellow within 4.5 s of the click"
expect_pixel 0 0 000000 "frame"
expect_pixel 1 1 000000 "frame, same block"
expect_pixel 2 2 FFFFE1 "inside the frame"
colours=$(convert "$WORK/shot.png" -crop "848x914+$WX+$WY" +repage -unique-colors txt:- |
  grep -c '^[0-9]' || true)
[[ $colours == 2 ]] ||
  fail "the surface holds $colours colours, expected only black and pale yellow"
echo "hidpi: the surface is scaled by whole pixels; outer $OW x $OH device pixels (client $WW x $WH, frame $FRAME)"
