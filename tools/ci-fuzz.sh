#!/usr/bin/env bash
# Builds every fuzz target in fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer over the whole game) into its own build folder, then runs all
# targets side by side for a bounded time on their seed corpora (fuzz/corpus/<target>/).
# The save reader runs with inputs up to 4 MB and a limit on any one allocation and on its
# memory, so a stream that costs far more than its size is a crash like any other (its seeds
# include such streams); the other targets keep libFuzzer's defaults.
# New inputs go to the build folder, never into the repo. A crash fails the script and
# names the input that reproduces it; turn that input into a unit test.
#   FUZZ_SECONDS  seconds each target runs (default 60)
#   BUILD_DIR     build folder (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLMORA_FUZZ=ON -DVELLMORA_TESTS=OFF -DVELLMORA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers" >/dev/null

targets=()
for source in fuzz/*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build_dir/artifacts"
pids=()
for name in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$name"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  limits=(-rss_limit_mb=2048)
  # A 4 MB stream may take 65 MB by the reader's budget.
  [ "$name" = save_reader ] && limits=(-rss_limit_mb=1024 -malloc_limit_mb=256 -max_len=$((4 << 20)) -len_control=0)
  ASAN_OPTIONS=detect_leaks=1 "$build_dir/fuzz/fuzz_$name" \
    -max_total_time="$seconds" -timeout=10 "${limits[@]}" -print_final_stats=1 \
    -artifact_prefix="$build_dir/artifacts/$name-" \
    "$build_dir/corpus/$name" "${seeds[@]}" > "$build_dir/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build_dir/$name.log" | grep -o '[0-9]*$') runs, no crash"
  else
    failed=1
    echo "fuzz_$name FAILED; the log ends:"
    tail -n 40 "$build_dir/$name.log"
    ls "$build_dir/artifacts/$name-"* 2>/dev/null | sed 's/^/  reproduce with: /'
  fi
done
exit "$failed"
