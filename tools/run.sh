#!/usr/bin/env bash
# The run command: builds keyreplay.exe and starts it; under Wine on Linux, with a
# persistent prefix (KEYREPLAY_WINEPREFIX, default ~/.local/share/keyreplay-wine) so
# that only the first start waits for the prefix to be made.
set -euo pipefail
cd "$(dirname "$0")/.."

case $(uname -s) in
  MINGW* | MSYS* | CYGWIN*)
    exe=build/win32/keyreplay.exe
    if [[ ! -f $exe ]]; then
      echo "run.sh: $exe is not built (build it with: cmake --preset win32 && cmake --build build/win32)" >&2
      exit 1
    fi
    exec "./$exe"
    ;;
esac

bash tools/install_deps.sh
source tools/lib/build.sh
source tools/wine_env.sh

preset=win32
if ! wine_supports 32; then
  echo "run.sh: this machine executes no 32-bit programs, so Wine starts the win64 build"
  preset=win64
fi
build_preset "$preset" keyreplay
exe=$PWD/build/$preset/keyreplay.exe

WINE=$(wine_loader)
export WINEPREFIX=${KEYREPLAY_WINEPREFIX:-$HOME/.local/share/keyreplay-wine}
export WINEDEBUG=-all LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="

if [[ -z ${DISPLAY:-} ]]; then
  xvfb_dir=$(mktemp -d)
  trap 'kill "$wine_env_xvfb_pid" 2>/dev/null; rm -rf "$xvfb_dir"' EXIT
  wine_env_start_xvfb "$xvfb_dir"
  export DISPLAY=:$wine_env_display
  echo "run.sh: no DISPLAY, so started Xvfb on $DISPLAY (pid $wine_env_xvfb_pid);" \
    "look at it with: DISPLAY=$DISPLAY import -window root shot.png"
fi

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "run.sh: first start, making the Wine prefix $WINEPREFIX (about 15 s)"
  mkdir -p "$(dirname "$WINEPREFIX")"
  timeout 120 "$WINE" wineboot -i
  timeout 60 wineserver -w
fi
# Wine draws the caption buttons' glyphs with Marlett, which a new prefix lacks: they
# would show as letters.
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [[ ! -f $fonts/marlett.ttf && -f /usr/share/wine/fonts/marlett.ttf ]]; then
  cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  timeout 30 "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
    /v 'Marlett (TrueType)' /d marlett.ttf /f >/dev/null 2>&1
fi
echo "run.sh: starting $exe"
"$WINE" "$exe"
