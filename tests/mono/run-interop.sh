#!/usr/bin/env bash
# The save format against the platform's reference serializer, both ways, for each case:
# Mono writes a save that vellmora-save must dump as the case's JSON, and vellmora-save makes
# a save from that JSON that Mono must read back (with working collections) as the same JSON.
# Usage: run-interop.sh MONO SAVE_INTEROP_EXE VELLMORA_SAVE WORK_DIR
set -euo pipefail
mono=$1 interop=$2 tool=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
same() { python3 "$here/same_json.py" "$1" "$2" || fail "$3"; }

for case in fresh played late; do
  "$mono" "$interop" json "$case" > "$work/$case.json"
  "$mono" "$interop" save "$case" "$work/$case.mono.save"
  if "$tool" dump "$work/$case.mono.save" > "$work/$case.ours-read.json"; then
    same "$work/$case.json" "$work/$case.ours-read.json" "$case: our reader on Mono's save"
  else
    fail "$case: our reader refused Mono's save"
  fi
  "$tool" write "$work/$case.json" "$work/$case.ours.save"
  if "$mono" "$interop" dump "$work/$case.ours.save" > "$work/$case.mono-read.json"; then
    same "$work/$case.json" "$work/$case.mono-read.json" "$case: Mono on our save"
  else
    fail "$case: Mono could not read our save"
  fi
  "$tool" write "$work/$case.json" "$work/$case.again.save"
  cmp -s "$work/$case.ours.save" "$work/$case.again.save" || fail "$case: our writer is not deterministic"
done

# The tool's refusals: exit 1 and one line on standard error.
printf 'not a save' > "$work/garbage.save"
status=0
"$tool" dump "$work/garbage.save" > /dev/null 2> "$work/garbage.err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l < "$work/garbage.err")" -eq 1 ] || fail "dump of a garbage file: exit $status, $(cat "$work/garbage.err")"

# A JSON with one field set: everything else takes its start value.
echo '{"diamond": 7.5}' > "$work/partial.json"
"$tool" write "$work/partial.json" "$work/partial.save"
"$mono" "$interop" dump "$work/partial.save" > "$work/partial.mono-read.json" || fail "Mono could not read the partial save"
python3 - "$work/partial.mono-read.json" "$work/fresh.json" <<'PY' || fail "a partial JSON did not take start values"
import json, sys
read, fresh = (json.load(open(p)) for p in sys.argv[1:])
fresh["diamond"] = 7.5
sys.exit(0 if read == fresh else 1)
PY

[ "$failures" -eq 0 ] && echo "interop: all cases agree" || exit 1
