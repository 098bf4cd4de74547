# Helpers for the end-to-end tests: they drive the real program in a real X server
# (Xvfb, started by xvfb-run) with xdotool and read its pixels from screenshots.
set -euo pipefail

APP=$1
TEXTS=$2
WORK=$(mktemp -d)
trap 'kill "${APP_PID:-0}" 2>/dev/null || true; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program in folder $1 and waits for its window; sets APP_PID, WIN, WX, WY.
start_app() {
  (cd "$1" && exec "$APP") >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kreslení grafů$' | head -1) ||
    fail "no window captioned 'Kreslení grafů' within 20 s"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

shot() { import -window root "$WORK/shot.png"; }

# Colour of window pixel (x, y) in the latest screenshot, as RRGGBB.
pixel() { convert "$WORK/shot.png" -format "%[hex:p{$((WX + $1)),$((WY + $2))}]" info: | cut -c1-6; }

expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [[ $got == "$3" ]] || fail "pixel ($1, $2) is $got, expected $3 ($4)"
}

# The button's caption is black when the button is enabled and grey when it is not.
button_enabled() {
  shot
  local darkest
  darkest=$(convert "$WORK/shot.png" -crop "300x20+$((WX + 454))+$((WY + 6))" +repage \
    -colorspace gray -format '%[fx:int(255*minima)]' info:)
  ((darkest < 60))
}

click_button() { xdotool mousemove "$((WX + 604))" "$((WY + 16))" click 1; }

wait_button_enabled() {
  local deadline=$((SECONDS + $1))
  until button_enabled; do
    ((SECONDS < deadline)) || fail "the button did not come back within $1 s ($2)"
    sleep 0.2
  done
}

# The sizes of the icons that window $1 shows, as "WxH" lines: _NET_WM_ICON holds each
# icon as its width, its height and then width x height pixels.
icon_sizes() {
  xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
    awk '{ v[NR] = $1 } END { for (i = 1; i + 1 <= NR; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }'
}
