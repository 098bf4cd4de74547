#!/usr/bin/env bash
# Everything for Windows, in one command: installs what is missing, cross-builds Qt for
# Windows once (scripts/build-windows-qt.sh: about 40 minutes on two cores the first time,
# nothing after), builds the program and its tests for Windows (the "windows" preset), runs
# every Windows test under Wine on a virtual X server, and makes the installer and the
# portable zip (scripts/package-windows.sh), whose install, start and uninstall are then
# tested under Wine (tests/windows/installer.sh).
#   scripts/windows.sh [ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
scripts/install-windows-deps.sh
scripts/build-windows-qt.sh

start=$SECONDS
cmake --preset windows >/dev/null
cmake --build --preset windows
built=$SECONDS
# One Wine server for the whole run: each test program then starts in about a second.
build/windows/wine-run.sh cmd /c exit 0 # makes the build's Wine prefix on a first run
# and those of the tests that show windows, which are theirs alone (tests/windows)
for prefix in wine-desktop wine-hidpi; do
  KG_WINEPREFIX=$root/build/windows/$prefix build/windows/wine-run.sh cmd /c exit 0
done
# The server that the programs above left (it would end seconds after its last program),
# or one that an interrupted run left up, is ended, so that the one started here, which
# stays up until the end, is the only one.
unit_server() { WINEPREFIX=$root/build/windows/wine wineserver "$@"; }
unit_server -k 2>/dev/null || true
unit_server -w
unit_server -p
trap 'unit_server -k 2>/dev/null || true' EXIT
# The first program of a server starts Wine's own services, which took longer than a test
# program's listing may take on a loaded machine: they are started here, once.
build/windows/wine-run.sh cmd /c exit 0
ctest --preset windows "$@"
tested=$SECONDS

version=$(sed -n 's/^project(KresleniGrafu VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
scripts/package-windows.sh build/windows "$version"
# The installer in a fresh prefix, as on a machine it has never been installed on.
rm -rf build/windows/wine-installer
KG_WINEPREFIX=$root/build/windows/wine-installer \
  bash tests/in-xvfb.sh "-screen 0 1800x1300x24" bash tests/in-locale.sh cs_CZ.UTF-8 \
  bash tests/windows/installer.sh \
  "$root/build/windows/wine-run.sh" "$root/lessons/texts" \
  "$root/build/windows/kresleni-grafu-$version-setup.exe" \
  "$root/build/windows/tests/windows/kg_course_picture.exe"
echo "Windows: built in $((built - start)) s, tested under Wine in $((tested - built)) s, packaged" \
  "and the installer tested in $((SECONDS - tested)) s; $((SECONDS / 60)) min $((SECONDS % 60)) s in all"
