#!/usr/bin/env bash
# Runs tools/package.sh twice, each time in a fresh build folder of its own and
# without the compiler cache, and compares the archives byte for byte: the same
# commit must give the same archives wherever it is built. Slow (four Release builds
# from nothing): run it by hand, not among the tests.
#
#   bash tools/check_reproducible.sh
#
# KEYREPLAY_REPRODUCIBLE_CACHE=1 keeps the compiler cache (then only the linking and
# the archive are built twice).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ ${KEYREPLAY_REPRODUCIBLE_CACHE:-} == 1 ]] || export CCACHE_DISABLE=1
# Beside build/package, at the same depth: with the cache kept, its entries match.
work=build/reproducible
rm -rf "$work" "$work-first" "$work-second"

for run in first second; do
  echo "=== $run run"
  KEYREPLAY_PACKAGE_BUILD=$work-$run bash tools/package.sh
  mkdir -p "$work/$run"
  cp dist/keyreplay-*-win32.zip dist/keyreplay-*-win64.zip "$work/$run/"
done

differ=0
for archive in "$work"/first/*.zip; do
  name=$(basename "$archive")
  if cmp -s "$archive" "$work/second/$name"; then
    echo "same bytes: $name ($(sha256sum <"$archive" | cut -d' ' -f1))"
  else
    echo "DIFFERENT: $name" >&2
    differ=1
  fi
done
exit "$differ"
