#!/usr/bin/env bash
# CTest (package.unpacked_archive): makes the release archive of this build's programs
# as tools/package.sh makes it, unpacks it into a fresh folder and runs the package
# journeys under Wine against that folder.
#   unpacked_archive_test.sh BUILD_DIR ARCH RUNNER... JOURNEYS_EXE
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1 arch=$2
shift 2
version=$(sed -n 's/^#define KEYREPLAY_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/app/version.h")
name=keyreplay-$version-$arch
work=$build/unpacked-archive
rm -rf "$work"
mkdir -p "$work/unpacked"
python3 "$root/tools/lib/make_archive.py" --programs "$build" --name "$name" --out "$work/$name.zip"
# A UTF-8 locale, for unzip to take the names' UTF-8 spelling.
LC_ALL=C.UTF-8 unzip -q "$work/$name.zip" -d "$work/unpacked"
export KEYREPLAY_UNPACKED_ARCHIVE="Z:$(tr / '\\' <<<"$work/unpacked/$name")"
output=$("$@" --gtest_filter='PackageJourney.*' 2>&1) && rc=0 || rc=$?
echo "$output"
# A filter that matched nothing would pass without a case run.
grep -q '^\[  PASSED  \] [1-9]' <<<"$output" || { echo "unpacked_archive_test.sh: no package journey passed" >&2; exit 1; }
exit "$rc"
