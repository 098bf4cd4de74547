#!/usr/bin/env bash
# Clicks through the whole course as a learner would and checks the final picture, and
# the y labels' decimal separator: E2E_SEPARATOR, "comma" or "point", says which the
# locale that the test runs in must give. With E2E_SURFACE set, the surface is saved there
# for the test under Wayland to compare with.
source "$(dirname "$0")/lib.sh"
start_app "$TEXTS"
limits=(10 25 12 12 15 15) # seconds each lesson may take, far above their length
for lesson in 1 2 3 4 5 6; do
  take_lesson "${limits[lesson - 1]}" "lesson $lesson"
done
click_button
wait_button_disabled 3 "the seventh click"
shot
cp "$WORK/shot.png" "${E2E_SCREENSHOT:-/dev/null}" 2>/dev/null || true
check_course_picture
check_label_separator "${E2E_SEPARATOR:-point}"
if [[ -n ${E2E_SURFACE:-} ]]; then
  mkdir -p "$(dirname "$E2E_SURFACE")"
  crop_surface "$E2E_SURFACE"
fi
button_enabled && fail "the button is enabled after the seventh click"
kill -0 "$APP_PID" || fail "the program has ended"
echo "course: the final picture has every sample point, the y labels a ${E2E_SEPARATOR:-point} (${LANG:-no LANG})"
