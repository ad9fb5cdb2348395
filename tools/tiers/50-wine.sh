#!/usr/bin/env bash
# The Windows tests under Wine, all in one fresh prefix: win32's win_tests and
# journeys, then win64's win_tests. Where Wine runs no 32-bit program (kernels
# without 32-bit support), the win32 ones are skipped and win64's journeys stand in.
# The window and text tests then run again under en_US.UTF-8.
# Each exe gets WINE_TEST_SECONDS (default 600) before it is killed and counted failed.
cd "$(dirname "$0")/../.." || exit 1
source tools/lib/tier.sh
source tools/lib/gtest_summary.sh
source tools/wine_env.sh
trap wine_stop EXIT

runs=()

# plan LABEL EXE: queues EXE when Wine can run it here, else counts it skipped.
plan() {
  local why
  if why=$(wine_can_run "$2"); then
    runs+=("$1" "$PWD/$2")
  else
    tier_skip "$1: $why"
    return 1
  fi
}

if [[ -f build/win32/win_tests.exe ]]; then
  plan win32/win_tests build/win32/win_tests.exe
else
  tier_fail "build/win32/win_tests.exe was not built"
fi
if [[ -f build/win32/journeys.exe ]]; then
  plan win32/journeys build/win32/journeys.exe ||
    { [[ -f build/win64/journeys.exe ]] && plan win64/journeys build/win64/journeys.exe; }
fi
if [[ -f build/win64/win_tests.exe ]]; then
  plan win64/win_tests build/win64/win_tests.exe
fi

# The window and text tests once more under a locale whose ANSI code page is 1252:
# the program must show and read the same Chinese texts there.
other_locale_tests='AnsiCodePage.*:MainWindow.*:Win32FormTest.ChineseText*:ScriptListViewTest.Rows*:StepEditorWindow.*:SchemeWindow.*'

if [[ ${#runs[@]} -gt 0 ]]; then
  if wine_start; then
    for ((i = 0; i < ${#runs[@]}; i += 2)); do
      gtest_run "${runs[i]}" wine_run "${WINE_TEST_SECONDS:-600}" "${runs[i + 1]}"
    done
    for ((i = 0; i < ${#runs[@]}; i += 2)); do
      [[ ${runs[i]} == */win_tests ]] || continue
      LC_ALL=en_US.UTF-8 KEYREPLAY_ANSI_CODE_PAGE=1252 gtest_run "${runs[i]} under en_US" \
        wine_run "${WINE_TEST_SECONDS:-600}" "${runs[i + 1]}" --gtest_filter="$other_locale_tests"
      break
    done
  else
    tier_fail "Wine did not start"
  fi
fi
wine_stop
tier_end wine
