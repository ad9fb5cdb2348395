# Counts of one test tier. A tier script sources this, adds what its runs found and
# ends with tier_end, whose line tools/test.sh reads.

tier_passed=0
tier_failed=0
tier_skipped=0

# tier_add PASSED FAILED SKIPPED
tier_add() {
  tier_passed=$((tier_passed + $1))
  tier_failed=$((tier_failed + $2))
  tier_skipped=$((tier_skipped + $3))
}

# tier_fail WHY: something that should have run could not (missing build, crash, ...).
tier_fail() {
  echo "FAILED: $*"
  tier_add 0 1 0
}

# tier_skip WHY: something that cannot run on this machine.
tier_skip() {
  echo "SKIPPED: $*"
  tier_add 0 0 1
}

# Milliseconds since the epoch, for the durations printed beside each run.
now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

# elapsed_since START_MS: "12.3 s"
elapsed_since() {
  local ms=$(($(now_ms) - $1))
  printf '%d.%d s' $((ms / 1000)) $((ms % 1000 / 100))
}

# tier_end NAME: prints the tier's closing line; the exit status says whether all passed.
tier_end() {
  echo "$1: $tier_passed passed, $tier_failed failed, $tier_skipped skipped"
  [[ $tier_failed -eq 0 ]]
}
