#!/usr/bin/env bash
# The credit line is written straight onto the window, which keeps nothing: when the
# window is repainted the line is gone, and it comes back one character per tick. Whole,
# its cells hold the credit text's characters in their order: cells alike in the shape of
# their ink exactly where the text has the same character.
source "$(dirname "$0")/lib.sh"
TEXT=" © Vendrokalis, 2012"

# The line is whole: 17 of the 20 cells at Y = 552 hold ink (the other three spaces).
line_whole() {
  shot
  cells=$(inked_cells 800 600)
  [[ $cells == 17 ]]
}

start_app "$TEXTS"
poll 10 line_whole || fail "$cells cells of the credit line hold ink 10 s after the start, expected 17"
likeness=$(cell_likeness 800 600)
[[ $likeness == "$(text_likeness "$TEXT")" ]] ||
  fail "the cells are alike as '$likeness', the text's characters as '$(text_likeness "$TEXT")'"

# Right after a repaint the line holds at most the cells of the ticks since. Until the
# window has repainted itself the screen shows what lies under it.
background=$(pixel 10 500)
repainted() {
  shot
  [[ $(pixel 10 500) == "$background" ]]
}
for try in 1 2 3; do
  xdotool windowunmap --sync "$WIN"
  mapped=$(now_ms)
  xdotool windowmap --sync "$WIN"
  poll 2 repainted || fail "the window was not repainted within 2 s of being mapped again"
  ticks=$((($(now_ms) - mapped) / 100 + 1))
  after=$(inked_cells 800 600)
  ((ticks < 17)) && break # else too slow to tell: again
done
((after <= ticks)) || fail "$after cells hold ink right after the window was repainted, $ticks ticks since"
poll 10 line_whole || fail "the line did not come back: $cells cells hold ink"
echo "marquee: the credit text in its order, $after cells right after a repaint ($ticks ticks), whole again"
