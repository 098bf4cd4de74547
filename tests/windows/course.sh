#!/usr/bin/env bash
# The Windows program under Wine, on a bare X server, clicked through the whole course as a
# learner would: its surface must equal, pixel for pixel, the picture that the course leaves
# when the same build runs it on the virtual clock (kg_course_picture, with the same
# system's fonts), hold every sample point that the Linux end-to-end test checks, and show
# the y labels' decimal separator of the locale (E2E_SEPARATOR, "point" if not set).
#   course.sh <program under Wine> <lesson texts> <command that writes the course picture>
source "$(dirname "$0")/../e2e/lib.sh"
picture_command=("${@:3}")
(cd "$TEXTS" && "${picture_command[@]}" "$WORK/reference.png") >"$WORK/reference.log" 2>&1 ||
  fail "the course picture was not written: $(cat "$WORK/reference.log")"

start_app "$TEXTS"
# Only a hang is caught here: under Wine on a loaded machine lesson 5 (3.6 s) once took
# over 30 s, and the test's own timeout bounds the whole run.
for lesson in 1 2 3 4 5 6; do
  take_lesson 300 "lesson $lesson" 10
done
click_button
wait_button_disabled 5 "the seventh click"
steady_surface "$WORK/surface.png"
check_course_picture
check_label_separator "${E2E_SEPARATOR:-point}"
convert "$WORK/reference.png" -crop 424x457+0+0 +repage "$WORK/reference-cropped.png"
same_pictures "$WORK/surface.png" "$WORK/reference-cropped.png" ||
  fail "the window's surface differs from the course's picture in $(compare -metric AE \
    "$WORK/surface.png" "$WORK/reference-cropped.png" null: 2>&1) pixels"
button_enabled && fail "the button is enabled after the seventh click"
kill -0 "$APP_PID" || fail "the program has ended"
echo "windows course: the surface under Wine equals the course's picture pixel for pixel, every sample point holds, the y labels have a ${E2E_SEPARATOR:-point} (${LANG:-no LANG})"
