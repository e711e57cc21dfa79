#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window when there is a display,
# otherwise headless, playing a few days by itself and printing what happens.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/vellmora "$@"
else
  echo "No display found: a wise king plays three days headless, in a fresh kingdom." >&2
  exec build/app/vellmora --headless --autoplay wise --days 3 --data-dir "$(mktemp -d)" "$@"
fi
