#!/usr/bin/env bash
# Regenerates the saves in tests/fixtures/saves/ (and the fuzz seeds) with the reference
# serializer, each with the JSON of its record. Needs mcs and mono. With VELLMORA_SAVE set to
# a built vellmora-save, our own writer's saves join the fuzz seeds too.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -warnaserror -out:"$work/SaveInterop.exe" "$root/tests/mono/SaveInterop.cs"
mkdir -p "$root/tests/fixtures/saves" "$root/fuzz/corpus/save_reader"
for case in fresh played late; do
  mono "$work/SaveInterop.exe" save "$case" "$root/tests/fixtures/saves/$case.save"
  mono "$work/SaveInterop.exe" json "$case" > "$root/tests/fixtures/saves/$case.json"
  cp "$root/tests/fixtures/saves/$case.save" "$root/fuzz/corpus/save_reader/mono-$case.save"
  if [ -n "${VELLMORA_SAVE:-}" ]; then
    "$VELLMORA_SAVE" write "$root/tests/fixtures/saves/$case.json" "$root/fuzz/corpus/save_reader/ours-$case.save"
  fi
done
