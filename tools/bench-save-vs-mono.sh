#!/usr/bin/env bash
# Our save codec and the platform's reference serializer under Mono, on the same late-game
# record, side by side: serializing to memory and reading back from memory, with the ratios
# (the goal is ours at least 100 times faster each way), then our whole atomic save.
# Uses the build in BUILD_DIR (default build), building the benchmark if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/build.ninja" ] || cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target bench_save_roundtrip >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mcs -out:"$work/SaveInterop.exe" tests/mono/SaveInterop.cs
mono "$work/SaveInterop.exe" bench late "${MONO_ITERATIONS:-300}" > "$work/mono.txt"
"$build_dir/bench/bench_save_roundtrip" --benchmark_format=json --benchmark_min_time=1 > "$work/ours.json" 2>/dev/null

python3 - "$work/mono.txt" "$work/ours.json" <<'PY'
import json, sys
mono = dict(line.split() for line in open(sys.argv[1]))
ours = {b["name"]: b for b in json.load(open(sys.argv[2]))["benchmarks"]}
def ns(name):
    b = ours[name]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
    return b["real_time"] * scale
print(f"late-game record: {int(ours['BM_SerializeLateGame']['bytes'])} bytes ours, {mono['bytes']} bytes Mono")
print(f"{'':26}{'ours':>12}{'Mono':>14}{'ratio':>10}")
for label, name, key in [("serialize to memory", "BM_SerializeLateGame", "serialize_ns"),
                         ("read back from memory", "BM_DeserializeLateGame", "deserialize_ns")]:
    o, m = ns(name), float(mono[key])
    print(f"{label:26}{o / 1e3:>9.1f} us{m / 1e3:>11.1f} us{m / o:>9.0f}x")
print(f"{'read Mono bytes':26}{ns('BM_DeserializeMonoLateGame') / 1e3:>9.1f} us")
print(f"{'whole save, atomic write':26}{ns('BM_SaveLateGameAtomically') / 1e3:>9.1f} us")
PY
