#!/usr/bin/env bash
# The JSON reader under clang's libFuzzer with ASan and UBSan for about 60 s (a crash,
# a leak or an input that runs past 10 s fails), then its differential check against
# cJSON. Both are built here, apart from the presets, in build/fuzz.
cd "$(dirname "$0")/../.." || exit 1
source tools/lib/tier.sh

dir=build/fuzz
fuzz_seconds=${FUZZ_SECONDS:-60}

build_fuzz() {
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S tests/fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >"$dir.configure.log" 2>&1 || {
      cat "$dir.configure.log"
      rm -rf "$dir"
      return 1
    }
  fi
  cmake --build "$dir" -j"$(nproc)"
}

run_fuzzer() {
  local work start rc
  work=$(mktemp -d)
  mkdir -p "$dir/artifacts"
  start=$(now_ms)
  echo "=== json_fuzz for ${fuzz_seconds} s"
  # New inputs go to the scratch directory; the committed seeds stay as they are.
  timeout -k 10 $((fuzz_seconds + 120)) "$dir/json_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$PWD/$dir/artifacts/" "$work" tests/fuzz/corpus \
    >"$work.log" 2>&1
  rc=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done|INFO: seed corpus)' "$work.log"
  rm -rf "$work"
  if [[ $rc -eq 0 ]]; then
    echo "json_fuzz: passed in $(elapsed_since "$start")"
    tier_add 1 0 0
  else
    tail -n 40 "$work.log"
    echo "FAILED: json_fuzz exited with status $rc; reproducers in $dir/artifacts/"
    tier_add 0 1 0
  fi
  rm -f "$work.log"
}

run_differential() {
  echo "=== json_differential"
  if timeout -k 10 300 "$dir/json_differential"; then
    tier_add 1 0 0
  else
    echo "FAILED: json_differential"
    tier_add 0 1 0
  fi
}

mkdir -p build
if ! command -v clang++-14 >/dev/null; then
  tier_fail "clang++-14 is not installed (tools/install_deps.sh installs it)"
elif ! build_fuzz; then
  tier_fail "build of $dir"
else
  run_fuzzer
  run_differential
fi
tier_end fuzz
