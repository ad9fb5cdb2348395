#!/usr/bin/env bash
# Unit tests of the portable core, native build.
cd "$(dirname "$0")/../.." || exit 1
source tools/lib/tier.sh
source tools/lib/gtest_summary.sh

exe=$PWD/build/native/core_tests
if [[ -x $exe ]]; then
  gtest_run core_tests timeout -k 10 600 "$exe"
else
  tier_fail "$exe was not built"
fi
tier_end native
