#!/usr/bin/env bash
# Runs a program under the locale $1 (for LANG and every LC_ category), failing at once
# when that locale is not generated here: the C library would fall back to "C" unseen.
#   tests/in-locale.sh cs_CZ.UTF-8 <program> [arguments]
set -euo pipefail
wanted=$1
shift
if ! "$(dirname "$0")/../scripts/locale-generated.sh" "$wanted"; then
  echo "FAIL: the locale $wanted is not generated here; as root:" >&2
  echo "      localedef -i ${wanted%%.*} -f UTF-8 $wanted   (scripts/install-deps.sh does it for cs_CZ)" >&2
  exit 1
fi
export LANG=$wanted LC_ALL=$wanted
exec "$@"
