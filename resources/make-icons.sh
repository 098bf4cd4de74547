#!/usr/bin/env bash
# Turns the one icon source, kresleni-grafu.svg, into the application's icon images:
# PNGs at 256, 48, 32, 24 and 16 pixels (the window icon and the hicolor theme) and the
# Windows icon group. Run it after changing the SVG and commit what it writes.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/icons"
pngs=()
for size in 256 48 32 24 16; do
  png="$here/icons/kresleni-grafu-$size.png"
  rsvg-convert -w "$size" -h "$size" "$here/kresleni-grafu.svg" -o "$png"
  pngs+=("$png")
done
convert "${pngs[@]}" "$here/icons/kresleni-grafu.ico"
echo "Wrote ${#pngs[@]} PNGs and kresleni-grafu.ico to $here/icons"
