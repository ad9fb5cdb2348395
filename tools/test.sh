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

# count_junit FILE: adds the file's cases; Wine's fixture (start and stop) is not one.
count_junit() {
  local status counts
  counts=$(grep -o '<testcase name="[^"]*"[^>]*status="[a-z]*"' "$1" |
    grep -v -e 'name="wine\.start"' -e 'name="wine\.stop"' | grep -o 'status="[a-z]*"' | sort | uniq -c)
  while read -r n status; do
    case $status in
      'status="run"') passed=$((passed + n)) ;;
      'status="fail"') failed=$((failed + n)) ;;
      *) skipped=$((skipped + n)) ;;
    esac
  done <<<"$counts"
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
    # The Windows presets' cases share one desktop and run one at a time anyway.
    junit=build/$preset/junit.xml
    rm -f "$junit"
    before=$failed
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
