#!/usr/bin/env bash
# The test command: installs what is missing, builds every preset, runs each tier
# tools/tiers/NN-name.sh in order and sums the closing lines
# "name: N passed, N failed, N skipped". A tier that prints no such line or exits
# non-zero without counting a failure counts as one failure; so does a preset that
# does not build.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source tools/lib/tier.sh
source tools/lib/build.sh

started=$(now_ms)
summary_re='^[A-Za-z0-9_.-]+: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped$'

finish() {
  echo "test.sh: done in $(elapsed_since "$started")"
  echo "$tier_passed passed, $tier_failed failed, $tier_skipped skipped"
  [[ $tier_failed -eq 0 ]]
  exit
}

if ! bash tools/install_deps.sh; then
  tier_fail "tools/install_deps.sh"
  finish
fi
echo "install_deps: $(elapsed_since "$started")"

mkdir -p build
for preset in native native-asan win32 win64; do
  step=$(now_ms)
  echo "=== build $preset"
  if build_preset "$preset"; then
    echo "build $preset: done in $(elapsed_since "$step")"
  else
    tier_fail "build of preset $preset, after $(elapsed_since "$step")"
  fi
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for tier in tools/tiers/[0-9][0-9]-*.sh; do
  [[ -f $tier && -x $tier ]] || continue
  name=$(basename "$tier" .sh)
  step=$(now_ms)
  echo "=== tier $name"
  "$tier" </dev/null 2>&1 | tee "$logs/$name.log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E "$summary_re" "$logs/$name.log" | tail -n1)
  if [[ $line =~ $summary_re ]]; then
    tier_add "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}"
    if [[ $rc -ne 0 && ${BASH_REMATCH[2]} -eq 0 ]]; then
      tier_fail "tier $name exited with status $rc"
    fi
  else
    tier_fail "tier $name ended without a summary line (status $rc)"
  fi
  echo "tier $name: done in $(elapsed_since "$step")"
done
finish
