#!/usr/bin/env bash
# Builds every libFuzzer target (clang, -DROLVANE_FUZZ=ON, into build-fuzz/)
# and runs each for the given number of seconds (default 60), starting from
# its seed corpus in the repository. A target is found through the
# build-fuzz/fuzz/<name>.corpus file that names its seed folder; what a run
# finds is kept in build-fuzz/fuzz/<name>.found, a failing input as
# build-fuzz/fuzz/<name>-crash-*. Ends with failure when any target failed.
# Memory is held to a few hundred MB, so that an allocation taken on the word
# of a small input is found as a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build_dir=build-fuzz

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DROLVANE_FUZZ=ON "${launcher[@]}" >/dev/null

targets=()
for corpus_file in "$build_dir"/fuzz/*.corpus; do
  [ -e "$corpus_file" ] || continue
  targets+=("$(basename "$corpus_file" .corpus)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets found" >&2
  exit 1
fi
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  seeds="$(head -n 1 "$build_dir/fuzz/$target.corpus")"
  found="$build_dir/fuzz/$target.found"
  mkdir -p "$found"
  echo "== $target: ${seconds} s from $seeds"
  if ! "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=512 \
       -print_final_stats=1 -artifact_prefix="$build_dir/fuzz/$target-" "$found" "$seeds" \
       </dev/null >"$build_dir/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build_dir/fuzz/$target.log" >&2
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build_dir/fuzz/$target.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
echo "Every fuzz target ran ${seconds} s without a failure."
