#!/usr/bin/env bash
# CTest's way into Wine (tests/CMakeLists.txt):
#   ctest_wine.sh --env DIR --start            fixture: own Xvfb and fresh prefix, noted in DIR
#   ctest_wine.sh --env DIR --stop             fixture: ends them by PID, removes the prefix
#   ctest_wine.sh --env DIR --can-run EXE      exits 77 (skip) when Wine cannot run EXE here
#   ctest_wine.sh --env DIR [--unless-32-bit-runs] EXE ARGS...   one test run
# Listing the cases (--gtest_list_tests) happens when CTest starts, before the fixture,
# so it runs without a display in a prefix of its own kept in DIR.list-prefix; it lists
# nothing where Wine cannot run EXE, or, with --unless-32-bit-runs, where 32-bit
# programs run (the 32-bit build's journeys cover it then).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/wine_env.sh"

[[ ${1:-} == --env && -n ${2:-} ]] || { echo "usage: $0 --env DIR ..." >&2; exit 2; }
dir=$2
shift 2

# Every Wine process gets a file for its output, never CTest's pipe: a process that
# Wine starts on the side (explorer.exe for the desktop) would keep that pipe open
# and CTest waiting for it.
run_logged() {
  local out err rc
  out=$(mktemp)
  err=$(mktemp)
  "$@" >"$out" 2>"$err" </dev/null
  rc=$?
  cat "$out"
  cat "$err" >&2
  rm -f "$out" "$err"
  return "$rc"
}

# stop_noted: ends the Xvfb and prefix noted in DIR, if any.
stop_noted() {
  [[ -f $dir/env ]] || return 0
  source "$dir/env"
  # After a reboot the noted number may be another program's.
  [[ $(tr '\0' ' ' <"/proc/$wine_env_xvfb_pid/cmdline" 2>/dev/null) == Xvfb* ]] || wine_env_xvfb_pid=
  wine_stop
  rm -f "$dir/env"
}

case ${1:-} in
  --start)
    mkdir -p "$dir"
    # A run that was killed before its cleanup left its Xvfb and prefix noted here.
    stop_noted
    wine_start || exit 1
    declare -p DISPLAY WINEPREFIX WINEDEBUG HOME WINEDLLOVERRIDES WINE wine_env_dir wine_env_xvfb_pid \
      | sed 's/^declare -x /export /; s/^declare -- //' >"$dir/env"
    exit 0
    ;;
  --stop)
    stop_noted
    exit 0
    ;;
  --can-run)
    wine_can_run "$2" || exit 77
    exit 0
    ;;
esac

only_without_32_bit=
if [[ ${1:-} == --unless-32-bit-runs ]]; then
  only_without_32_bit=1
  shift
fi
exe=$1

if [[ " $* " == *" --gtest_list_tests "* ]]; then
  wine_can_run "$exe" >/dev/null || exit 0
  [[ -n $only_without_32_bit ]] && wine_supports 32 && exit 0
  WINE=$(wine_loader_for "$exe") || exit 1
  export WINEPREFIX=$dir.list-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  unset DISPLAY
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Windows' console writes CR LF; CTest reads the names up to LF. Within CTest's
  # DISCOVERY_TIMEOUT (300 s) even when the prefix is made anew after a failure.
  list_cases() {
    local rc
    cases=$(run_logged timeout -k 5 120 "$WINE" "$@")
    rc=$?
    timeout 10 wineserver -k >/dev/null 2>&1
    return "$rc"
  }
  # A prefix whose making was cut short fails every listing: make it anew once.
  list_cases "$@" || { rm -rf "$WINEPREFIX" && list_cases "$@"; } || exit
  tr -d '\r' <<<"$cases"
  exit 0
fi

if [[ ! -f $dir/env ]]; then
  echo "ctest_wine.sh: no Wine environment in $dir (the wine.start fixture did not run)" >&2
  exit 1
fi
source "$dir/env"
WINE=$(wine_loader_for "$exe") || exit 1
# KEYREPLAY_WINE_LOCALE=LOCALE:CODE_PAGE runs the case under another locale and tells
# it the ANSI code page that locale gives.
locale=${KEYREPLAY_WINE_LOCALE:-zh_CN.UTF-8:936}
export LC_ALL=${locale%%:*} KEYREPLAY_ANSI_CODE_PAGE=${locale##*:}
# The case's own limit, so that a case that hangs is ended here, with what it left
# running in the prefix, and its output shown: with wine_run's cleanup it stays below
# CTest's TIMEOUT (240 s).
run_logged wine_run "${KEYREPLAY_WINE_SECONDS:-150}" "$@"
