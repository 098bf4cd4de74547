#!/usr/bin/env bash
# The credit line is written straight onto the window, which keeps nothing: when the
# window is repainted the line is gone, and it comes back one character per tick.
source "$(dirname "$0")/lib.sh"

# How many of the 20 character cells at Y = 552 hold ink (a dark pixel).
inked_cells() {
  shot
  convert "$WORK/shot.png" -crop "280x14+$((WX + 264))+$((WY + 552))" +repage \
    -colorspace gray txt:- |
    awk -F'[,: ]+' '/^[0-9]/ { if ($0 ~ /gray\(([0-9]|[1-9][0-9]|1[0-9][0-9])(\.[0-9]*)?%?\)/) ink[int($1 / 14)] = 1 }
                    END { print length(ink) }'
}

start_app "$TEXTS"
sleep 2.5 # a whole pass: positions 1 to 20, of which 17 are not spaces
full=$(inked_cells)
[[ $full == 17 ]] || fail "$full cells of the credit line hold ink after a whole pass, expected 17"
xdotool windowunmap --sync "$WIN"
xdotool windowmap --sync "$WIN"
sleep 0.15
after=$(inked_cells)
((after <= 8)) || fail "$after cells still hold ink right after the window was repainted"
sleep 2.5
again=$(inked_cells)
[[ $again == 17 ]] || fail "the line did not come back: $again cells hold ink"
echo "marquee: $full cells, $after right after a repaint, $again a pass later"
