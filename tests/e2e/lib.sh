# Helpers for the end-to-end tests: they drive the real program in a real X server
# (Xvfb, started by tests/in-xvfb.sh) with xdotool and read its pixels from screenshots.
# With E2E_WM=openbox the window manager openbox runs on that server first, as on a
# desktop. What a test waits for it polls for, within a bound in milliseconds; a fixed
# pause is left only before a check that something did not happen.
set -euo pipefail

APP=$1
TEXTS=$2
WORK=$(mktemp -d)
export XDG_CONFIG_HOME=$WORK/config # the settings kept between starts: none of the user's
APP_PID='' WM_PID=''
cleanup() {
  local pid
  for pid in $APP_PID $WM_PID; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Milliseconds of the system clock.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Runs "$@" every 0.1 s until it succeeds, for at most $1 seconds (fractions too);
# returns 1 when it never does.
poll() {
  local deadline
  deadline=$(($(now_ms) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }')))
  shift
  until "$@"; do
    (($(now_ms) < deadline)) || return 1
    sleep 0.1
  done
}

# The first visible window whose caption matches $2, looked for every 0.1 s for at most $1
# seconds; prints its id, or fails. Each look is a fresh search: xdotool's own --sync gives
# up on an X error when a window it was reading vanishes meanwhile (Wine makes and drops
# windows of its own while a program starts).
find_window() {
  local id
  look() { id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $id ]]; }
  poll "$1" look "$2" || return 1
  echo "$id"
}

# Starts openbox and waits until it manages the screen.
start_openbox() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  poll 10 wm_ready || fail "openbox did not start within 10 s"
}
if [[ ${E2E_WM:-} == openbox ]]; then start_openbox; fi

# The frame that the window manager puts around window $1: "left right top bottom",
# "0 0 0 0" on a bare server.
frame_of() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  echo "${extents:-0 0 0 0}"
}

# Reads the client area's place and size on screen and the frame of WIN into WX, WY
# (the client's top left on the screen), WW, WH (the client size), OW, OH (the outer
# size, frame included) and FRAME.
measure() {
  local info l r t b
  info=$(xwininfo -id "$WIN")
  WX=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  WY=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WW=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
  WH=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
  FRAME=$(frame_of "$WIN")
  read -r l r t b <<<"$FRAME"
  OW=$((WW + l + r)) OH=$((WH + t + b))
}

# The window manager's state of WIN: "maximized", "hidden" (minimised) or "normal".
wm_state() {
  local state
  state=$(xprop -id "$WIN" _NET_WM_STATE)
  if [[ $state == *_NET_WM_STATE_HIDDEN* ]]; then
    echo hidden
  elif [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]; then
    echo maximized
  else
    echo normal
  fi
}

# Waits until the window's outer size has stayed the same for half a second (a window
# manager answers a request in a few steps), then measures it.
settle() {
  local last="" now deadline=$(($(now_ms) + 10000))
  while (($(now_ms) < deadline)); do
    sleep 0.5
    measure
    now="$OW $OH $WX $WY $(wm_state)"
    [[ $now == "$last" ]] && return 0
    last=$now
  done
  fail "the window did not settle within 10 s"
}

# Starts the program in folder $1 and waits for its window; sets APP_PID, WIN and what
# measure sets.
start_app() {
  (cd "$1" && exec "$APP") >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  # a hang guard only: a Windows build under Wine on a loaded machine took over 20 s
  WIN=$(find_window 120 '^Kreslení grafů$') ||
    fail "no window captioned 'Kreslení grafů' within 120 s"
  if [[ -n ${WM_PID:-} ]]; then
    settle
  else
    measure
  fi
}

# Waits up to $1 seconds for the program to end; its exit code then is in APP_RC.
wait_app_end() {
  local deadline=$(($(now_ms) + $1 * 1000))
  while kill -0 "$APP_PID" 2>/dev/null; do
    (($(now_ms) < deadline)) || fail "the program did not end within $1 s"
    sleep 0.05
  done
  APP_RC=0
  wait "$APP_PID" || APP_RC=$?
  APP_PID=
}

shot() { import -window root "$WORK/shot.png"; }

# Colour of window pixel (x, y) in the latest screenshot, as RRGGBB.
pixel() { convert "$WORK/shot.png" -format "%[hex:p{$((WX + $1)),$((WY + $2))}]" info: | cut -c1-6; }

expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [[ $got == "$3" ]] || fail "pixel ($1, $2) is $got, expected $3 ($4)"
}

# The button's caption is black when the button is enabled and grey when it is not. On a
# screen that scales the window by a whole E2E_SCALE (1 if not set), its place scales too.
button_enabled() {
  shot
  local darkest s=${E2E_SCALE:-1}
  darkest=$(convert "$WORK/shot.png" -crop "$((s * 300))x$((s * 20))+$((WX + s * 454))+$((WY + s * 6))" \
    +repage -colorspace gray -format '%[fx:int(255*minima)]' info:)
  ((darkest < 60))
}

click_button() {
  local s=${E2E_SCALE:-1}
  xdotool mousemove "$((WX + s * 604))" "$((WY + s * 16))" click 1
}

# How many of the credit line's 20 character cells hold ink (a dark pixel) in the latest
# screenshot, for the line placed by the outer size $1 x $2 (Form1.Width, Form1.Height).
inked_cells() {
  local x=$(($1 / 2 - 150 + 14)) y=$(($2 - 48))
  convert "$WORK/shot.png" -crop "280x14+$((WX + x))+$((WY + y))" +repage \
    -colorspace gray txt:- |
    awk -F'[,: ]+' '/^[0-9]/ { if ($0 ~ /gray\(([0-9]|[1-9][0-9]|1[0-9][0-9])(\.[0-9]*)?%?\)/) ink[int($1 / 14)] = 1 }
                    END { print length(ink) }'
}

# The credit line's 20 cells in the latest screenshot sorted by the shape of their ink,
# whatever its colour: for each cell, the number (1 to 20) of the first cell whose ink has
# exactly the same shape; all cells without ink are alike.
cell_likeness() {
  local x=$(($1 / 2 - 150 + 14)) y=$(($2 - 48))
  convert "$WORK/shot.png" -crop "280x14+$((WX + x))+$((WY + y))" +repage -colorspace gray \
    -threshold 80% -crop 14x14 +repage -format '%#\n' info: |
    awk '{ if (!($1 in first)) first[$1] = NR; printf "%s%d", (NR > 1 ? " " : ""), first[$1] } END { print "" }'
}

# The same for a text of 20 characters, each cell as the character drawn in it.
text_likeness() {
  local text=$1 i j likeness=()
  for ((i = 0; i < ${#text}; i++)); do
    for ((j = 0; j <= i; j++)); do
      if [[ ${text:j:1} == "${text:i:1}" ]]; then
        likeness+=($((j + 1)))
        break
      fi
    done
  done
  echo "${likeness[*]}"
}

wait_button_enabled() { poll "$1" button_enabled || fail "the button did not come back within $1 s ($2)"; }
button_disabled() { ! button_enabled; }
wait_button_disabled() { poll "$1" button_disabled || fail "the button was not disabled within $1 s ($2)"; }

# Clicks the button and waits until the lesson has disabled it (within $3 seconds, 3 if
# not given), then until it is back within $1 seconds; $2 names the lesson.
take_lesson() {
  click_button
  wait_button_disabled "${3:-3}" "$2"
  wait_button_enabled "$1" "$2"
}

# The sizes of the icons that window $1 shows, as "WxH" lines: _NET_WM_ICON holds each
# icon as its width, its height and then width x height pixels.
icon_sizes() {
  xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
    awk '{ v[NR] = $1 } END { for (i = 1; i + 1 <= NR; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }'
}

# Checks the finished course's picture in the latest screenshot, the surface's top left
# at (WX, WY): every sample point of the axes, marks and curves.
check_course_picture() {
  local black=000000 white=FFFFFF red=FF0000 blue=0000FF
  expect_pixel 0 0 $black "frame corner"
  expect_pixel 0 456 $black "frame corner"
  expect_pixel 1 1 $white "inside the frame"
  expect_pixel 200 228 $black "x axis"
  expect_pixel 40 100 $black "y axis"
  expect_pixel 70 226 $black "x mark"
  expect_pixel 38 28 $black "y mark"
  expect_pixel 41 225 $red "sine, step 1"
  expect_pixel 130 28 $red "sine, step 90"
  expect_pixel 123 29 $red "sine, step 83"
  expect_pixel 220 228 $red "sine, step 180"
  expect_pixel 317 427 $red "sine, step 277"
  expect_pixel 310 428 $red "sine, step 270"
  expect_pixel 41 28 $blue "cosine, step 1"
  expect_pixel 130 228 $blue "cosine, step 90"
  expect_pixel 220 428 $blue "cosine, step 180"
  expect_pixel 310 228 $blue "cosine, step 270"
  expect_pixel 85 87 $blue "shared point, step 45"
  expect_pixel 265 369 $blue "shared point, step 225"
  expect_pixel 400 28 $white "no point at 360 degrees"
}

# The lowest row with ink in the box of the y label whose mark is at row $1, counted from
# the box's top (labels are written 8 pixels above their mark, from column 15).
label_bottom() {
  convert "$WORK/shot.png" -crop "23x20+$((WX + 15))+$((WY + $1 - 8))" +repage \
    -colorspace gray -threshold 50% txt:- |
    awk -F'[,: ]+' '/^[0-9]/ && /gray\(0/ { if ($2 > low) low = $2 } END { print low + 0 }'
}

# Checks the y labels' decimal separator in the latest screenshot: "comma" (the tail of
# "-0,9" and "0,9" reaches below the digits, as that of "-1" and "1" does not) or "point".
check_label_separator() {
  local whole fraction
  for marks in "428 408" "28 48"; do
    read -r whole fraction <<<"$marks"
    local low_whole low_fraction
    low_whole=$(label_bottom "$whole")
    low_fraction=$(label_bottom "$fraction")
    if [[ $1 == comma ]]; then
      ((low_fraction > low_whole)) ||
        fail "the label at row $fraction has no comma (ink down to $low_fraction, whole label $low_whole)"
    else
      ((low_fraction == low_whole)) ||
        fail "the label at row $fraction has no point (ink down to $low_fraction, whole label $low_whole)"
    fi
  done
}

# The surface, without its last column (under the text box), of the latest screenshot.
crop_surface() { convert "$WORK/shot.png" -crop "424x457+$WX+$WY" +repage "$1"; }

# The pure red points on a picture, and whether two pictures are equal pixel for pixel.
red_points() { convert "$1" -format %c histogram:info:- | awk '/#FF0000/ { n += $1 } END { print n + 0 }'; }
same_pictures() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }

# Takes screenshots until two in a row show the same surface (a repaint that was asked for
# has landed), within $2 seconds (3 if not given), and leaves that surface in $1.
steady_surface() {
  shot && crop_surface "$1"
  surface_steady() {
    cp "$1" "$WORK/steady-previous.png"
    shot && crop_surface "$1" && same_pictures "$1" "$WORK/steady-previous.png"
  }
  poll "${2:-3}" surface_steady "$1" || fail "the surface did not stand still within ${2:-3} s"
}

# The credit line's picture in the latest screenshot: each tick of its own timer, which no
# pause of the lessons holds, writes a character of it anew.
credit_line() { convert "$WORK/shot.png" -crop "280x14+$((WX + 264))+$((WY + 552))" +repage "$1"; }

# Waits until the credit line has changed $1 times (3 if not given), within 10 s: proof that
# the program's own time has gone on, however slow the machine, before a check that
# something did not happen meanwhile.
wait_program_ticks() {
  local n
  for ((n = 0; n < ${1:-3}; n++)); do
    shot && credit_line "$WORK/credit-before.png"
    credit_changed() { shot && credit_line "$WORK/credit-now.png" && ! same_pictures "$WORK/credit-before.png" "$WORK/credit-now.png"; }
    poll 10 credit_changed || fail "the credit line stood still for 10 s"
  done
}

# Polls until the surface equals picture $1, within $2 seconds; fails with $3 otherwise.
wait_surface_equal() {
  surface_is() { shot && crop_surface "$WORK/surface-now.png" && same_pictures "$WORK/surface-now.png" "$1"; }
  poll "$2" surface_is "$1" || fail "$3"
}

# Clicks the button for each lesson named and finishes it at once with Alt+Right; the
# window must have the keyboard's focus.
finish_lessons_at_once() {
  local lesson
  for lesson; do
    click_button
    wait_button_disabled 3 "lesson $lesson"
    xdotool key alt+Right
    wait_button_enabled 3 "lesson $lesson finished at once by Alt+Right"
  done
}

# Starts the program in an empty folder ($WORK/empty), takes lesson 1 and clicks into
# lesson 2, whose every tick then fails to load its text: 0.1 s after the click, then
# every 5 s. CLICKED_MS: when it clicked.
start_lesson_two_without_texts() {
  mkdir "$WORK/empty"
  start_app "$WORK/empty"
  take_lesson 10 "lesson 1"
  CLICKED_MS=$(now_ms)
  click_button
}
