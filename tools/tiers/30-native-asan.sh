#!/usr/bin/env bash
# The same unit tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
cd "$(dirname "$0")/../.." || exit 1
source tools/lib/tier.sh
source tools/lib/gtest_summary.sh

exe=$PWD/build/native-asan/core_tests
if [[ -x $exe ]]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    gtest_run core_tests-asan timeout -k 10 900 "$exe"
else
  tier_fail "$exe was not built"
fi
tier_end native-asan
