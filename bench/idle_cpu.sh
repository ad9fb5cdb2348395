#!/usr/bin/env bash
# Processor time that a program costs while nothing happens: keyreplay.exe (preset
# win32, or the one given, with its arguments) under Wine, with its two hotkeys
# registered, idle for SECONDS (default 60) after a 10 s settle. Counts the program's
# process and the prefix's wineserver, which answers its key-state and timer
# requests, from /proc/PID/stat. Prints figures only.
#
#   bash bench/idle_cpu.sh [EXE [SECONDS [ARGS...]]]
cd "$(dirname "$0")/.." || exit 1
exe=${1:-build/win32/keyreplay.exe}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
name=$(basename "$exe")
source tools/wine_env.sh
trap wine_stop EXIT
wine_start >/dev/null || exit 1

# cpu_ticks PID: user + system time in clock ticks, threads included.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# prefix_pid PATTERN: the process of this prefix whose command line matches.
prefix_pid() {
  local pid
  for pid in $(pgrep -f "$1"); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return
    fi
  done
}

"$WINE" "$exe" "$@" &
sleep 10
program=$(prefix_pid "${name//./\\.}")
server=$(prefix_pid 'wineserver')
[[ -n $program && -n $server ]] || { echo "idle_cpu: the program or its wineserver was not found" >&2; exit 1; }
hz=$(getconf CLK_TCK)
p0=$(cpu_ticks "$program"); s0=$(cpu_ticks "$server")
sleep "$seconds"
p1=$(cpu_ticks "$program"); s1=$(cpu_ticks "$server")
awk -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" 'BEGIN {
  printf "'"$name $*"' idle for %d s: program %.2f s of CPU (%.3f %% of one core), wineserver %.2f s (%.3f %%), together %.3f %%\n",
    t, p / hz, 100 * p / hz / t, s / hz, 100 * s / hz / t, 100 * (p + s) / hz / t }'
