#!/usr/bin/env bash
# The save format against the platform's reference serializer, both ways, for each case.
# Our side: Mono's save must be read by `vellmora-save dump`, and the JSON it prints must
# make (with `vellmora-save write`) a save that Mono reads back as the very record it wrote.
# Mono's side: a save our writer makes from the case's JSON must read in Mono as the case,
# with collections that still work. Our writer must give the same bytes twice.
# Usage: run-interop.sh MONO SAVE_INTEROP_EXE VELLMORA_SAVE WORK_DIR
set -euo pipefail
mono=$1 interop=$2 tool=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for case in fresh played late; do
  "$mono" "$interop" json "$case" > "$work/$case.json"
  "$mono" "$interop" save "$case" "$work/$case.mono.save"
  if "$tool" dump "$work/$case.mono.save" > "$work/$case.ours-read.json" &&
     "$tool" write "$work/$case.ours-read.json" "$work/$case.back.save"; then
    "$mono" "$interop" check "$case" "$work/$case.back.save" || fail "$case: what we read of Mono's save is not the record"
  else
    fail "$case: our reader refused Mono's save"
  fi
  "$tool" write "$work/$case.json" "$work/$case.ours.save"
  "$mono" "$interop" check "$case" "$work/$case.ours.save" || fail "$case: Mono does not read our save as the record"
  "$tool" write "$work/$case.json" "$work/$case.again.save"
  cmp -s "$work/$case.ours.save" "$work/$case.again.save" || fail "$case: our writer is not deterministic"
done

# A JSON with one field: every other field takes its start value.
echo '{"diamond": 7.5}' > "$work/partial.json"
"$tool" write "$work/partial.json" "$work/partial.save"
"$mono" "$interop" check partial "$work/partial.save" || fail "a partial JSON did not take the start values"

# The tool's refusal: exit 1 and one line on standard error.
printf 'not a save' > "$work/garbage.save"
status=0
"$tool" dump "$work/garbage.save" > /dev/null 2> "$work/garbage.err" || status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l < "$work/garbage.err")" -ne 1 ]; then
  fail "dump of a garbage file: exit $status, $(cat "$work/garbage.err")"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "interop: every case agrees both ways"
