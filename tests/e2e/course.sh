#!/usr/bin/env bash
# Clicks through the whole course as a learner would and checks the final picture.
source "$(dirname "$0")/lib.sh"
start_app "$TEXTS"
limits=(10 25 12 12 15 15) # seconds each lesson may take, far above their length
for lesson in 1 2 3 4 5 6; do
  click_button
  sleep 0.5
  wait_button_enabled "${limits[lesson - 1]}" "lesson $lesson"
done
click_button
sleep 1
shot
cp "$WORK/shot.png" "${E2E_SCREENSHOT:-/dev/null}" 2>/dev/null || true
black=000000 white=FFFFFF red=FF0000 blue=0000FF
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
button_enabled && fail "the button is enabled after the seventh click"
kill -0 "$APP_PID" || fail "the program has ended"
echo "course: the final picture has every sample point"
