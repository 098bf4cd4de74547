#!/usr/bin/env bash
# Makes the Windows installer and the portable zip from a configured and built Windows
# build tree: the program installed into <build>/stage/Kreslení grafů (cmake --install),
# then
#   <build>/kresleni-grafu-<version>-setup.exe   (NSIS: per user, no administrator)
#   <build>/kresleni-grafu-<version>-portable.zip (the folder, to run from anywhere)
#   scripts/package-windows.sh <build> <version>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
version=$2
folder="Kreslení grafů"
stage="$build/stage/$folder"

rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll

# The uninstaller removes exactly what was installed: each file, then each folder deepest
# first; NSIS wants Windows separators.
files="$build/installed-files.nsh"
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$files"

setup="$build/kresleni-grafu-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
  -DICON="$root/resources/icons/kresleni-grafu.ico" -DFILES="$files" -DOUTFILE="$setup" \
  "$root/resources/windows/installer.nsi"

zipfile="$build/kresleni-grafu-$version-portable.zip"
rm -f "$zipfile"
(cd "$build/stage" && LANG=C.UTF-8 zip -q -r -X "$zipfile" "$folder")
echo "installer: $setup ($(($(stat -c %s "$setup") / 1024)) KiB)"
echo "portable:  $zipfile ($(($(stat -c %s "$zipfile") / 1024)) KiB)"
