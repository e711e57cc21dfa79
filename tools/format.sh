#!/usr/bin/env bash
# Lays the tracked C++ sources out as .clang-format says (clang-format 14, as Debian ships it).
# `tools/format.sh` rewrites them; `tools/format.sh --check` only lists the files that differ.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--check" ]]; then
  clang-format --dry-run --Werror "${files[@]}" 2>&1 | grep -o '^[^:]*' | sort -u || true
else
  clang-format -i "${files[@]}"
fi
