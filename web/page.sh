#!/usr/bin/env bash
# Lays out the page from the linked game: page.sh CMAKE_APP_DIR OUT_DIR. The service worker
# is versioned by the build's own files, so a new build replaces the cached one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=$1
out=$2
mkdir -p "$out"
cp "$app/vellmora.js" "$app/vellmora.wasm" "$app/vellmora.data" "$out/"
cp "$here/page/index.html" "$here/page/manifest.webmanifest" "$here/page/icon.svg" "$out/"
for size in 192 512; do
  [ "$out/icon-$size.png" -nt "$here/icon.py" ] || python3 "$here/icon.py" "$size" "$out/icon-$size.png"
done
version=$(cat "$out/index.html" "$out/vellmora.js" "$out/vellmora.wasm" "$out/vellmora.data" | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" "$here/page/sw.js" > "$out/sw.js"
