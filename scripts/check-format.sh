#!/usr/bin/env bash
# Fails when a C++ file of ours differs from the house style (.clang-format).
# To put a file right:  clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "format: every C++ file follows .clang-format"
