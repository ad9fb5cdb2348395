#!/usr/bin/env bash
# The test command: installs what is missing, then for each CMake preset configures,
# builds and runs `ctest --preset`, and sums the cases of all of them into the last
# line, "N passed, N failed, N skipped". A preset that does not configure or build, or
# a ctest that fails without a failed case to show for it, counts as one failure.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source tools/lib/build.sh

presets=(native native-asan fuzz win32 win64)
passed=0 failed=0 skipped=0
started=$SECONDS

fail() {
  echo "FAILED: $*"
  failed=$((failed + 1))
}

# count_junit FILE: adds the file's cases. A case that did not run counts as skipped
# only when it skipped itself (GoogleTest's SKIPPED, exit code 77); one that did not
# run because Wine's fixture failed counts as failed. The fixture's start and stop
# are not cases, unless they fail.
count_junit() {
  local n outcome
  while read -r n outcome; do
    case $outcome in
      passed) passed=$((passed + n)) ;;
      skipped) skipped=$((skipped + n)) ;;
      *) failed=$((failed + n)) ;;
    esac
  done < <(awk '
    /<testcase / {
      if (status != "") print outcome(status, "")
      match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
      match($0, /status="[a-z]*"/); status = substr($0, RSTART + 8, RLENGTH - 9)
      if (status != "notrun") { print outcome(status, ""); status = "" }
      next
    }
    status != "" && /<skipped / {
      match($0, /message="[^"]*"/); print outcome(status, substr($0, RSTART + 9, RLENGTH - 10)); status = ""
    }
    function outcome(s, why) {
      if (s == "run") return (name ~ /^wine\.(start|stop)$/) ? "none" : "passed"
      if (s == "notrun" && (why == "SKIP_REGULAR_EXPRESSION_MATCHED" || why ~ /^SKIP_RETURN_CODE/)) return "skipped"
      return "failed"
    }
    END { if (status != "") print outcome(status, "") }
  ' "$1" | sort | uniq -c | grep -v ' none$')
}

if bash tools/install_deps.sh; then
  for preset in "${presets[@]}"; do
    step=$SECONDS
    echo "=== $preset: build"
    if ! build_preset "$preset"; then
      fail "the build of preset $preset"
      continue
    fi
    echo "=== $preset: test"
    junit=build/$preset/junit.xml
    rm -f "$junit"
    before=$failed
    # In parallel; the Windows presets' cases share one desktop and take turns on it.
    ctest --preset "$preset" -j"$(nproc)" </dev/null
    rc=$?
    if [[ -f $junit ]]; then
      count_junit "$junit"
    fi
    if [[ $rc -ne 0 && $failed -eq $before ]]; then
      fail "ctest --preset $preset exited with status $rc"
    fi
    echo "=== $preset: done in $((SECONDS - step)) s"
  done
else
  fail "tools/install_deps.sh"
fi
echo "test.sh: done in $((SECONDS - started)) s"
echo "$passed passed, $failed failed, $skipped skipped"
[[ $failed -eq 0 ]]
