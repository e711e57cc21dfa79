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
  echo "No display found: playing headless." >&2
  exec build/app/vellmora --headless --quit-after 30 "$@"
fi
