# Wine harness, to be sourced by bash:
#
#   source tools/wine_env.sh
#   trap wine_stop EXIT
#   wine_start || exit 1                  # own Xvfb, fresh prefix, exported environment
#   wine_run 600 build/win32/win_tests.exe --gtest_brief=1; echo "status $?"
#   wine_stop                             # also safe to call twice or without a start
#
# `wine_can_run EXE` tells whether this machine's Wine can run that executable (some
# kernels run no 32-bit code, so only 64-bit programs work there); `$WINE` is the
# loader that works here: call it instead of plain `wine`.
#
# One started environment per shell: a second wine_start stops the first.

wine_env_dir=${wine_env_dir:-}
wine_env_xvfb_pid=${wine_env_xvfb_pid:-}
wine_env_display=${wine_env_display:-}
declare -gA wine_env_saved
wine_env_vars=(DISPLAY WINEPREFIX WINEDEBUG LC_ALL WINEDLLOVERRIDES HOME)

# wine_supports 32|64: the loader for that width starts on this machine.
wine_supports() {
  case $1 in
    32) /usr/lib/wine/wine --version >/dev/null 2>&1 ;;
    64) /usr/lib/wine/wine64 --version >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}

# wine_loader: prints the loader to use. /usr/bin/wine always picks the 32-bit one
# when installed, even where the kernel cannot execute it.
wine_loader() {
  if wine_supports 32; then
    echo /usr/lib/wine/wine
  elif wine_supports 64; then
    echo /usr/lib/wine/wine64
  else
    echo "wine_env: no Wine loader starts on this machine (install wine64 or wine32)" >&2
    return 1
  fi
}

# wine_pe_bits EXE: prints 32 or 64 from the PE header's machine field.
wine_pe_bits() {
  local pe machine
  pe=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
  [[ -n $pe ]] || return 1
  machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" 2>/dev/null | tr -d ' ')
  case $machine in
    014c) echo 32 ;;
    8664) echo 64 ;;
    *) return 1 ;;
  esac
}

# wine_loader_for EXE: the loader of EXE's width. Started through the 32-bit loader, a
# 64-bit program takes a detour through start.exe, which costs time and under load
# once failed ("ShellExecuteEx failed").
wine_loader_for() {
  local bits
  bits=$(wine_pe_bits "$1") && wine_supports "$bits" || return 1
  if [[ $bits == 64 ]]; then
    echo /usr/lib/wine/wine64
  else
    echo /usr/lib/wine/wine
  fi
}

# wine_can_run EXE: succeeds when Wine can run it here; otherwise prints why.
wine_can_run() {
  local bits
  if ! bits=$(wine_pe_bits "$1"); then
    echo "$1 is not an i686 or x86-64 Windows executable"
    return 1
  fi
  if ! wine_supports "$bits"; then
    if [[ $bits == 32 ]] && [[ -e /usr/lib/wine/wine ]]; then
      echo "this machine's kernel cannot execute 32-bit programs, so Wine runs no 32-bit .exe here"
    else
      echo "Wine's $bits-bit loader is not installed"
    fi
    return 1
  fi
}

# wine_env_start_xvfb DIR: starts Xvfb on a free display; sets wine_env_xvfb_pid and
# wine_env_display (its number). Not in a subshell: the Xvfb must be this shell's child.
wine_env_start_xvfb() {
  local dir=$1 i
  wine_env_display=
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  wine_env_xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    if [[ -s $dir/display ]] && grep -q '^[0-9]' "$dir/display"; then
      wine_env_display=$(head -n1 "$dir/display")
      return 0
    fi
    kill -0 "$wine_env_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "wine_env: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

wine_env_save() {
  local v
  wine_env_saved=()
  for v in "${wine_env_vars[@]}"; do
    if [[ -v $v ]]; then
      wine_env_saved[$v]=${!v}
    fi
  done
}

wine_env_restore() {
  local v
  for v in "${wine_env_vars[@]}"; do
    if [[ -v wine_env_saved[$v] ]]; then
      export "$v=${wine_env_saved[$v]}"
    else
      unset "$v"
    fi
  done
  wine_env_saved=()
}

# wine_start: own Xvfb, fresh WINEPREFIX, environment exported for wine and its tests.
wine_start() {
  local started ms
  started=${EPOCHREALTIME/[.,]/}
  wine_stop
  WINE=$(wine_loader) || return 1
  export WINE
  wine_env_dir=$(mktemp -d /tmp/wine-env.XXXXXX)
  wine_env_save
  if ! wine_env_start_xvfb "$wine_env_dir"; then
    wine_stop
    return 1
  fi
  export DISPLAY=:$wine_env_display WINEPREFIX=$wine_env_dir/prefix WINEDEBUG=-all LC_ALL=zh_CN.UTF-8
  # Files the programs send to the Recycle Bin land in the trash under the home
  # folder, which goes with the prefix.
  export HOME=$wine_env_dir/home
  mkdir -p "$HOME"
  # No Mono/Gecko installers; with the debugger disabled a crash ends the process at
  # once (status 5 for an access violation) instead of waiting in winedbg.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  if ! timeout 120 "$WINE" wineboot -i >"$wine_env_dir/wineboot.log" 2>&1; then
    echo "wine_env: wineboot failed:" >&2
    cat "$wine_env_dir/wineboot.log" >&2
    wine_stop
    return 1
  fi
  timeout 60 wineserver -w
  # Without a window manager, Wine waits 2 s for every hidden or destroyed window to be
  # acknowledged; unmanaged windows need no acknowledgement.
  timeout 30 "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  ms=$(((${EPOCHREALTIME/[.,]/} - started) / 1000))
  printf 'wine_start: display %s, prefix %s, ready in %d.%d s\n' "$DISPLAY" "$WINEPREFIX" $((ms / 1000)) $((ms % 1000 / 100))
}

# wine_run SECONDS EXE ARGS...: runs EXE under Wine with a time limit and returns its
# exit status (124 or 137 when the limit killed it). After a kill, every process left
# in the prefix is ended so that the next run starts clean.
wine_run() {
  local seconds=$1 rc
  shift
  if [[ -z $wine_env_dir ]]; then
    echo "wine_run: call wine_start first" >&2
    return 1
  fi
  timeout -k 10 "$seconds" "$WINE" "$@"
  rc=$?
  if [[ $rc -eq 124 || $rc -eq 137 ]]; then
    timeout 30 wineserver -k
    timeout 30 wineserver -w
  fi
  return "$rc"
}

# wine_stop: ends this shell's wineserver and Xvfb and removes the prefix; idempotent.
wine_stop() {
  if [[ -n $wine_env_dir ]]; then
    WINEPREFIX=$wine_env_dir/prefix timeout 30 wineserver -k >/dev/null 2>&1
    WINEPREFIX=$wine_env_dir/prefix timeout 30 wineserver -w >/dev/null 2>&1
  fi
  if [[ -n $wine_env_xvfb_pid ]]; then
    kill "$wine_env_xvfb_pid" 2>/dev/null
    wait "$wine_env_xvfb_pid" 2>/dev/null
  fi
  if [[ -n $wine_env_dir ]]; then
    rm -rf "$wine_env_dir"
    wine_env_restore
  fi
  wine_env_dir=
  wine_env_xvfb_pid=
  wine_env_display=
  return 0
}
