# Runs one GoogleTest executable and adds its counts to the tier (tools/lib/tier.sh).
# Counts come from gtest's JSON report, written to a relative path in a fresh
# working directory, so the same code works natively and under Wine.

# gtest_counts JSON_FILE: prints "PASSED FAILED SKIPPED" (disabled tests count as skipped).
gtest_counts() {
  jq -r '[.testsuites[].testsuite[]]
    | [ (map(select((.failures // []) == [] and .status == "RUN" and .result == "COMPLETED")) | length),
        (map(select((.failures // []) != [])) | length),
        (map(select((.failures // []) == [] and (.status != "RUN" or .result != "COMPLETED"))) | length) ]
    | @tsv' "$1"
}

# gtest_run LABEL COMMAND... : COMMAND runs the test executable (absolute path) under a
# time limit, e.g. `gtest_run core_tests timeout -k 10 600 /abs/core_tests`.
# No report, a timeout or a crash counts as one failure; so does a non-zero exit
# (a sanitizer report at exit, say) when every test passed.
gtest_run() {
  local label=$1
  shift
  local dir start rc counts passed failed skipped
  dir=$(mktemp -d)
  start=$(now_ms)
  echo "=== $label"
  (cd "$dir" && "$@" --gtest_output=json:gtest.json)
  rc=$?
  passed=0 failed=0 skipped=0
  if [[ -s $dir/gtest.json ]] && counts=$(gtest_counts "$dir/gtest.json"); then
    read -r passed failed skipped <<<"$counts"
  elif [[ $rc -eq 0 ]]; then
    echo "FAILED: $label left no readable test report"
    failed=1
  fi
  rm -rf "$dir"
  if [[ $rc -eq 124 || $rc -eq 137 ]]; then
    echo "FAILED: $label was killed by its time limit"
    failed=$((failed + 1))
  elif [[ $rc -ne 0 && $failed -eq 0 ]]; then
    echo "FAILED: $label exited with status $rc"
    failed=$((failed + 1))
  fi
  echo "$label: $passed passed, $failed failed, $skipped skipped in $(elapsed_since "$start")"
  tier_add "$passed" "$failed" "$skipped"
}
