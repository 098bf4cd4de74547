#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under /usr, checks the installed tree and
# its metadata with the validators, builds the .deb and checks its dependencies and
# contents, and starts the installed program as its desktop entry says.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
dest="$root/dest/usr"
expected=(
  bin/kresleni-grafu
  share/applications/cz.kreslenigrafu.KresleniGrafu.desktop
  share/metainfo/cz.kreslenigrafu.KresleniGrafu.metainfo.xml
  share/icons/hicolor/scalable/apps/kresleni-grafu.svg
)
for size in 16 24 32 48 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/kresleni-grafu.png")
  [[ $(identify -format '%wx%h' "$dest/share/icons/hicolor/${size}x${size}/apps/kresleni-grafu.png") == "${size}x${size}" ]] ||
    fail "the ${size}x${size} icon has another size"
done
for name in t1_1 t1_2 t1_3 t3_4 t3_5 t4_4 t4_5 t1_5 t1_6; do
  expected+=("share/kresleni-grafu/texts/$name.txt")
done
# The built-in exercises, in a folder of their own beside the lesson texts.
for exercise in "$here"/../../lessons/texts/ulohy/*.txt; do
  expected+=("share/kresleni-grafu/texts/ulohy/$(basename "$exercise")")
done
# The guide, where the program finds it: beside the lesson texts, its working directory.
expected+=(share/kresleni-grafu/texts/napoveda.html)
for file in "${expected[@]}"; do
  [[ -f "$dest/$file" ]] || fail "$file is not installed"
done

entry="$dest/share/applications/cz.kreslenigrafu.KresleniGrafu.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$dest/share/metainfo/cz.kreslenigrafu.KresleniGrafu.metainfo.xml" ||
  fail "appstreamcli validate"
exec_path=$(sed -n 's/^Exec=//p' "$entry")
work_dir=$(sed -n 's/^Path=//p' "$entry")
[[ $exec_path == /usr/bin/kresleni-grafu ]] || fail "Exec is $exec_path"
[[ $work_dir == /usr/share/kresleni-grafu/texts ]] || fail "Path is $work_dir"
[[ -x "$root/dest$exec_path" && -f "$root/dest$work_dir/t1_1.txt" ]] ||
  fail "the entry's command or its working directory does not hold what it should"

(cd "$root" && cpack --config "$build/CPackConfig.cmake" -B "$root/deb" >/dev/null)
deb=$(ls "$root"/deb/kresleni-grafu_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
dpkg-deb -x "$deb" "$root/unpacked"
for file in "${expected[@]}"; do
  [[ -f "$root/unpacked/usr/$file" ]] || fail "the package lacks /usr/$file"
done

# The installed program, started as the menu starts it, opens its window.
bash "$here/../in-xvfb.sh" "-screen 0 1024x768x24" \
  bash "$here/../e2e/window.sh" "$root/dest$exec_path" "$root/dest$work_dir"
echo "install: tree, validators, package and desktop entry as expected"
