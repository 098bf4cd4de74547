#!/usr/bin/env bash
# Installs what the Windows build needs from Debian 12: the MinGW-w64 cross compiler, Qt's
# host tools (a cross build of Qt runs them), Wine to run what was built, NSIS for the
# installer, and the source of Debian's own Qt 6 (a deb-src line for the same release is
# added when there is none). Quick when everything is in place.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  qt6-base-dev-tools qt6-base-dev cmake ninja-build
  wine wine64 fonts-wine nsis zip unzip
  googletest dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

needs_sources=0
if ! grep -rqs 'deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  needs_sources=1
fi

if [[ ${#missing[@]} -eq 0 && $needs_sources -eq 0 ]]; then
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "Run as root (or with sudo): missing ${missing[*]:-} ${needs_sources:+deb-src}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [[ $needs_sources -eq 1 ]]; then
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list \
      > /etc/apt/sources.list.d/kresleni-grafu-src.list
  fi
fi
apt-get update -qq
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
