#!/usr/bin/env bash
# Exits 0 when the locale $1 (e.g. cs_CZ.UTF-8) is generated here, 1 when it is not: the
# C library would fall back to "C" without a word.
#   scripts/locale-generated.sh cs_CZ.UTF-8
set -euo pipefail
normalised=$(sed 's/\.UTF-8$/.utf8/I' <<<"$1")
grep -qix "$normalised" <<<"$(locale -a)"
