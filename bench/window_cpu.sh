#!/usr/bin/env bash
# CPU time of the game's window under a virtual X server, and its start to the first frame.
#   bench/window_cpu.sh [BUILD_DIR] [RUNS]
# For each run: the title with the language popup (a fresh data folder, nobody taps) and play
# (the wise bot), each measured over 10 s after 3 s to settle, from /proc/PID/stat (user +
# system); then the start: the game's own line with the time of its first shown frame.
# Prints min/median of the runs. Needs Xvfb; DISPLAY_NUMBER picks the virtual display (99).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
display=:${DISPLAY_NUMBER:-99}
game=$build/app/vellmora
[ -x "$game" ] || { echo "no $game: build it first" >&2; exit 1; }
if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  sleep 1
fi
export DISPLAY=$display SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

# CPU seconds (user + system) of a process so far.
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }

# Milliseconds of CPU per frame at 60 fps over 10 s of a game started with "$@".
measure() {
  local data
  data=$(mktemp -d)
  "$game" --data-dir "$data" --resources resources "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local before after
  before=$(cpu $pid)
  sleep 10
  after=$(cpu $pid)
  kill $pid
  wait $pid 2>/dev/null || true
  rm -rf "$data"
  awk -v a="$before" -v b="$after" 'BEGIN { printf "%.2f\n", (b - a) * 1000 / 600 }'
}

# Milliseconds from start to the first frame shown, from the game's own line.
start() {
  local data
  data=$(mktemp -d)
  "$game" --data-dir "$data" --resources resources --quit-after 1 2>&1 | sed -n 's/.*first frame was shown \([0-9.]*\) ms after start.*/\1/p' | head -1
  rm -rf "$data"
}

summary() { sort -g | awk '{ v[NR] = $1 } END { printf "min %.2f median %.2f (%d runs)\n", v[1], v[int((NR + 1) / 2)], NR }'; }

echo "title with the language popup, ms of CPU per frame: $(for _ in $(seq "$runs"); do measure; done | summary)"
echo "play (wise bot), ms of CPU per frame: $(for _ in $(seq "$runs"); do measure --autoplay wise --new-game; done | summary)"
echo "start to the first frame, ms: $(for _ in $(seq $((runs * 2))); do start; done | summary)"
