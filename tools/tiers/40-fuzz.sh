#!/usr/bin/env bash
# Every parser of outside input under clang's libFuzzer with ASan and UBSan, each with
# its seeds in tests/fuzz/corpus/<target>, sharing about FUZZ_SECONDS (60 by default;
# the JSON reader and the pass over a scheme file get a double share). A crash, a leak,
# a broken property or an input that runs past 10 s fails. Then the JSON reader's
# differential check against cJSON. All are built here, apart from the presets, in
# build/fuzz.
cd "$(dirname "$0")/../.." || exit 1
source tools/lib/tier.sh

dir=build/fuzz
fuzz_seconds=${FUZZ_SECONDS:-60}
# target:share
fuzzers=(json_fuzz:2 step_pass_fuzz:2 json_path_fuzz:1 ini_fuzz:1 scheme_file_fuzz:1 code_line_fuzz:1
  key_syntax_fuzz:1 text_to_int_fuzz:1 trim_spaces_fuzz:1 key_names_fuzz:1 hotkey_text_fuzz:1 form_state_escapes_fuzz:1)
shares=0
for f in "${fuzzers[@]}"; do shares=$((shares + ${f#*:})); done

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

# run_fuzzer NAME SECONDS SEEDS
run_fuzzer() {
  local name=$1 seconds=$2 seeds=$3 work start rc
  work=$(mktemp -d)
  mkdir -p "$dir/artifacts"
  start=$(now_ms)
  echo "=== $name for ${seconds} s"
  # New inputs go to the scratch directory; the committed seeds stay as they are.
  timeout -k 10 $((seconds + 120)) "$dir/$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$PWD/$dir/artifacts/" "$work" "$seeds" \
    >"$work.log" 2>&1
  rc=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done|INFO: seed corpus)' "$work.log"
  rm -rf "$work"
  if [[ $rc -eq 0 ]]; then
    echo "$name: passed in $(elapsed_since "$start")"
    tier_add 1 0 0
  else
    tail -n 40 "$work.log"
    echo "FAILED: $name exited with status $rc; reproducers in $dir/artifacts/"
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
  for f in "${fuzzers[@]}"; do
    seconds=$((fuzz_seconds * ${f#*:} / shares))
    run_fuzzer "${f%%:*}" $((seconds > 0 ? seconds : 1)) "tests/fuzz/corpus/${f%%:*}"
  done
  run_differential
fi
tier_end fuzz
