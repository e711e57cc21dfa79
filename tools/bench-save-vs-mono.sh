#!/usr/bin/env bash
# Our save codec and the platform's reference serializer under Mono, on the same late-game
# record, side by side: serializing to memory and reading back from memory, with the ratios
# (the goal is ours at least 100 times faster each way), then what bounds a read and our
# whole atomic save. Uses the build in BUILD_DIR (default build), building the benchmark if
# needed.
#
# The two sides take turns, ROUNDS times (default 3), and each figure is the best round: a
# shared machine only ever adds time, and taking turns lets both sides meet the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
rounds=${ROUNDS:-3}
[ -f "$build_dir/build.ninja" ] || cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target bench_save_roundtrip >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mcs -out:"$work/SaveInterop.exe" tests/mono/SaveInterop.cs
for round in $(seq "$rounds"); do
  mono "$work/SaveInterop.exe" bench late "${MONO_ITERATIONS:-300}" > "$work/mono-$round.txt"
  "$build_dir/bench/bench_save_roundtrip" --benchmark_format=json --benchmark_min_time=1 \
    > "$work/ours-$round.json" 2>/dev/null
done

python3 - "$work" "$rounds" <<'PY'
import json, sys
work, rounds = sys.argv[1], int(sys.argv[2])
mono, ours = {}, {}
for r in range(1, rounds + 1):
    for line in open(f"{work}/mono-{r}.txt"):
        key, value = line.split()
        mono[key] = min(mono.get(key, float("inf")), float(value))
    for b in json.load(open(f"{work}/ours-{r}.json"))["benchmarks"]:
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        best = ours.get(b["name"])
        if best is None or b["real_time"] * scale < best["ns"]:
            ours[b["name"]] = {"ns": b["real_time"] * scale, "bytes": b.get("bytes", 0)}
ns = lambda name: ours[name]["ns"]
print(f"late-game record: {int(ours['BM_SerializeLateGame']['bytes'])} bytes ours, {int(mono['bytes'])} bytes Mono"
      f" (best of {rounds} rounds)")
print(f"{'':26}{'ours':>12}{'Mono':>14}{'ratio':>10}")
for label, name, key in [("serialize to memory", "BM_SerializeLateGame", "serialize_ns"),
                         ("read back from memory", "BM_DeserializeLateGame", "deserialize_ns")]:
    o, m = ns(name), mono[key]
    print(f"{label:26}{o / 1e3:>9.1f} us{m / 1e3:>11.1f} us{m / o:>9.0f}x")
copy = ns('BM_CopyLateGameKingdom')
print(f"{'  the object stream alone':26}{ns('BM_ReadLateGameGraph') / 1e3:>9.1f} us")
print(f"{'  a copy of the kingdom':26}{copy / 1e3:>9.1f} us{'':14}{mono['deserialize_ns'] / copy:>9.0f}x"
      "  (the least a read builds)")
print(f"{'read Mono bytes':26}{ns('BM_DeserializeMonoLateGame') / 1e3:>9.1f} us")
print(f"{'whole save, atomic write':26}{ns('BM_SaveLateGameAtomically') / 1e3:>9.1f} us")
PY
