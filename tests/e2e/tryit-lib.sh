# The try-it window's helpers for the end-to-end tests, sourced after lib.sh: opening it,
# reading its canvas, its message line and its marked line, typing and running code.

# Starts the program and puts its window in the screen's top left corner.
start_at_the_left() {
  start_app "$TEXTS"
  xdotool windowmove --sync "$WIN" 0 0
  settle
}
# The try-it window: opens it with Ctrl+E from the course window, moves it beside that
# window (under a window manager) and measures it into TX, TY (the client's top left on screen).
open_tryit() {
  xdotool windowactivate --sync "$WIN" key ctrl+e
  TWIN=$(find_window 10 '^Vyzkou') ||
    fail "Ctrl+E opened no window captioned 'Vyzkoušejte si' within 10 s"
  # Beside the course window, where a window manager lets it be placed.
  [[ -z ${WM_PID:-} ]] || xdotool windowmove --sync "$TWIN" 860 0
  local course=$WIN
  WIN=$TWIN && settle && TX=$WX TY=$WY
  WIN=$course && measure
  xdotool windowactivate --sync "$TWIN"
}
# Free drawing, the first item of the exercise list (Alt+L, Home), and the editor clicked.
choose_free_drawing() {
  xdotool key --clearmodifiers alt+l Home
  xdotool mousemove "$((TX + 600))" "$((TY + 100))" click 1
}
tryit_canvas() { shot && convert "$WORK/shot.png" -crop "424x457+$TX+$TY" +repage "$1"; }
tryit_red_points() { tryit_canvas "$WORK/canvas.png" && red_points "$WORK/canvas.png"; }
whole_sine() { [[ $(tryit_red_points) == 359 ]]; }
# The message line's picture.
message_line() { convert "$WORK/shot.png" -crop "984x24+$((TX + 8))+$((TY + 499))" +repage "$1"; }
# The marked line's band in the editor: "top height" in pixels, nothing when no line is marked.
marked_band() {
  convert "$WORK/shot.png" -crop "439x457+$((TX + 433))+$TY" +repage -fill black +opaque '#FFF0A0' \
    -fill white -opaque '#FFF0A0' -scale '1x457!' -threshold 0 txt:- |
    awk -F'[,: ]+' '/^[0-9]/ && /#FFFFFF|gray\(255\)|white/ { if (top == "") top = $2; n++ }
                    END { if (n) print top, n }'
}
# Replaces the whole code by $1, typed as the learner types it, Return between the lines
# (xdotool's type sends no line break that the toolkit takes as Return), and runs it.
type_code() {
  local line first=1
  xdotool key --clearmodifiers ctrl+a
  while IFS= read -r line; do
    ((first)) || xdotool key --clearmodifiers Return
    first=0
    xdotool type --delay 4 -- "$line"
  done <<<"$1"
}
type_and_run() {
  type_code "$1"
  xdotool key --clearmodifiers ctrl+Return
}
tryit_pixel() { convert "$WORK/shot.png" -format "%[hex:p{$((TX + $1)),$((TY + $2))}]" info: | cut -c1-6; }
blue_box() { shot && [[ $(tryit_pixel 150 125) == 0000FF ]]; }
