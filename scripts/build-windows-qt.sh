#!/usr/bin/env bash
# Cross-builds Qt 6.4.2 for 64-bit Windows from Debian's own source of qt6-base, once, into
# a fixed folder outside the work tree (KG_WINDOWS_QT, /opt/kresleni-grafu/qt6-mingw by
# default), and does nothing when that folder already holds a finished build. Only what the
# program uses: Core, Gui, Widgets, Test, the Windows platform plugin, PNG; shared libraries,
# shipped as DLLs beside the program. The first build takes about 40 minutes on two cores.
#   scripts/build-windows-qt.sh           builds it unless it is there
#   scripts/build-windows-qt.sh --check   only says, by its exit code, whether it is there
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
prefix=${KG_WINDOWS_QT:-/opt/kresleni-grafu/qt6-mingw}
work=${KG_WINDOWS_QT_WORK:-/opt/kresleni-grafu/qt6-work}
stamp="$prefix/.kresleni-grafu-built"

if [[ -f "$stamp" ]]; then
  exit 0
fi
if [[ ${1:-} == --check ]]; then
  exit 1
fi
"$repo/scripts/install-windows-deps.sh"

mkdir -p "$work"
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
if [[ -z "$src" ]]; then
  (cd "$work" && apt-get source -qq qt6-base=6.4.2+dfsg-10 2>/dev/null || apt-get source -qq qt6-base)
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
fi
[[ -n "$src" ]] || { echo "No source of qt6-base 6.4.2 in $work" >&2; exit 1; }

# Qt 6.4.2's Windows plugin asks for the dynamic OpenGL loader even when OpenGL is left out,
# which does not compile: without OpenGL there is no software OpenGL to ask about.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

start=$(date +%s)
echo "Building Qt for Windows from $src into $prefix (about 40 minutes on two cores)"
# Debian's source leaves out the Wintab header (tablets) and IAccessible2; the program needs
# neither: screen readers reach it through UI Automation, which the platform plugin carries.
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR= \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_MANUAL_TESTS=OFF -DQT_GENERATE_SBOM=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=ON -DFEATURE_png=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_sql_sqlite=OFF \
  -DFEATURE_testlib_selfcover=OFF -DFEATURE_itemmodeltester=OFF
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
end=$(date +%s)
echo "Qt for Windows built in $(( (end - start) / 60 )) minutes" | tee "$stamp"
