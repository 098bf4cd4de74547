#!/usr/bin/env bash
# The Windows program under Wine at a Windows scaling of 150 % or 200 % (the user's
# LogPixels of 144 or 192 in the test's own Wine prefix). The toolkit rounds the scale down
# from a half (1.5 to 1, 2 to 2), never stretching the window by a fraction (blurred): at
# 150 % the window is drawn as at 96 dpi, so that it fits a 1920 x 1080 screen at 150 %, and
# the finished course's surface is the course's picture, drawn at 96 dpi, pixel for pixel;
# at 200 % the window is twice its designed size and the surface is the picture in blocks
# of 2 x 2 pixels of its exact colours.
#   hidpi.sh <program under Wine> <lesson texts> <wine-run.sh> <kg_course_picture.exe> <dpi>
#            <the whole scale expected at that dpi>
source "$(dirname "$0")/../e2e/lib.sh"
wine_run=$3 picture_tool=$4 dpi=$5 scale=$6
export WINEPREFIX=$KG_WINEPREFIX

# The prefix's server is ended first, so that the next program reads the new setting.
set_dpi() {
  wineserver -k 2>/dev/null || true
  wineserver -w
  "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || fail "LogPixels could not be set to $1"
  wineserver -w
}
trap 'cleanup; wineserver -k 2>/dev/null || true' EXIT

set_dpi 96
(cd "$TEXTS" && "$wine_run" "$picture_tool" "$WORK/reference.png") >"$WORK/reference.log" 2>&1 ||
  fail "the course picture was not written: $(cat "$WORK/reference.log")"
convert "$WORK/reference.png" -crop 424x457+0+0 +repage -filter point -resize "$((100 * scale))%" \
  "$WORK/reference-scaled.png"
start_app "$TEXTS"
w96=$WW h96=$WH
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=

set_dpi "$dpi"
start_app "$TEXTS"
# Without a window manager the X window is Windows' window less its caption, whose height
# grows with the dpi, but by less than the window: at a scale of 2 the client is twice as
# wide as at 96 dpi, and at least twice as high, short of twice the designed outer height
# of 600; at a scale of 1 it is as wide as at 96 dpi and no higher.
if ((scale == 1)); then
  ((WW == w96 && WH <= h96 && WH > h96 - 30)) ||
    fail "at $dpi dpi the client is $WW x $WH device pixels, at 96 dpi $w96 x $h96: not the same"
else
  ((WW == 2 * w96 && WH >= 2 * h96 && WH < 1200)) ||
    fail "at $dpi dpi the client is $WW x $WH device pixels, at 96 dpi $w96 x $h96: not twice"
fi
E2E_SCALE=$scale
xdotool windowactivate --sync "$WIN" 2>/dev/null || true
finish_lessons_at_once 1 2 3 4 5 6
scaled_surface() {
  shot && convert "$WORK/shot.png" -crop "$((424 * scale))x$((457 * scale))+$WX+$WY" +repage \
    "$WORK/surface.png" && same_pictures "$WORK/surface.png" "$WORK/reference-scaled.png"
}
poll 10 scaled_surface ||
  fail "at $dpi dpi the surface is not the course's picture in $scale x $scale blocks: $(compare \
    -metric AE "$WORK/surface.png" "$WORK/reference-scaled.png" null: 2>&1) pixels differ"
kill -0 "$APP_PID" || fail "the program has ended"
echo "windows hidpi: at $dpi dpi the client is $WW x $WH device pixels (at 96 dpi $w96 x $h96)" \
  "and the surface is the course's picture in $scale x $scale blocks"
