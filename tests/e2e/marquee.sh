#!/usr/bin/env bash
# The credit line is written straight onto the window, which keeps nothing: when the
# window is repainted the line is gone, and it comes back one character per tick.
source "$(dirname "$0")/lib.sh"

# How many of the 20 character cells at Y = 552 hold ink.
inked_cells_now() {
  shot
  inked_cells 800 600
}

start_app "$TEXTS"
sleep 2.5 # a whole pass: positions 1 to 20, of which 17 are not spaces
full=$(inked_cells_now)
[[ $full == 17 ]] || fail "$full cells of the credit line hold ink after a whole pass, expected 17"
xdotool windowunmap --sync "$WIN"
xdotool windowmap --sync "$WIN"
sleep 0.15
after=$(inked_cells_now)
((after <= 8)) || fail "$after cells still hold ink right after the window was repainted"
sleep 2.5
again=$(inked_cells_now)
[[ $again == 17 ]] || fail "the line did not come back: $again cells hold ink"
echo "marquee: $full cells, $after right after a repaint, $again a pass later"
