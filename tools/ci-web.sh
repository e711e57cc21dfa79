#!/usr/bin/env bash
# The browser build in a real browser: builds the page (tools/web.sh), runs its bot in
# headless Chromium and compares its JSON lines with the desktop bot's for the same seed and
# resources, and the save file it leaves with the desktop's, byte for byte (so a save carries
# both ways); then checks that the title is drawn at a phone's size (412 x 915). Uses the
# desktop game in BUILD_DIR (default build), building it if missing. The title picture is
# left in build-web/.check/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
bot_query="autoplay=wise&seed=5&days=3&newGame=1"

tools/web.sh
if ! command -v chromium >/dev/null; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends chromium
fi
[ -x "$build_dir/app/vellmora" ] || BUILD_DIR="$build_dir" tools/build.sh

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$build_dir/app/vellmora" --headless --autoplay wise --seed 5 --days 3 --new-game --data-dir "$work/data" \
  > "$work/desktop.jsonl"

# The page from loopback, on a port the system picks.
python3 web/serve.py build-web 127.0.0.1 0 > "$work/serve.log" &
server=$!
for _ in $(seq 100); do
  url=$(head -1 "$work/serve.log")
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "ci-web: the page server did not start" >&2; exit 1; }

mkdir -p build-web/.check
python3 tools/web-check.py bot "${url}index.html?$bot_query" "$work/desktop.jsonl" "$work/data/Game.weeklyhow"
python3 tools/web-check.py title "${url}index.html" build-web/.check/title-412x915.png
