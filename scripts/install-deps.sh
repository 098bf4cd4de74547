#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, and generates
# the Czech locale (cs_CZ.UTF-8) that the tests run under besides C.UTF-8.
# Quick when everything is in place: it only asks dpkg which packages are missing and
# locale -a whether the locale is there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev libgtest-dev
  libbenchmark-dev fonts-dejavu-core fonts-liberation locales
  xvfb xauth xdotool x11-utils imagemagick openbox wmctrl weston
  desktop-file-utils appstream dpkg-dev file
  python3 clang-format clang-tidy
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev valgrind libxcb1-dev
  lua5.4 # only the interpreter's benchmark runs it, as a floor
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -gt 0 ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! "$(dirname "$0")/locale-generated.sh" cs_CZ.UTF-8; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "The Czech locale that the tests use is missing; generate it with:" >&2
    echo "  sudo localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8" >&2
  else
    echo "Generating the locale cs_CZ.UTF-8"
    localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
  fi
fi
