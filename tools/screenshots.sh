#!/usr/bin/env bash
# Remakes the pictures of the README and the user guide in docs/ from the real program,
# under Wine on an Xvfb of its own, driven by xdotool:
#
#   bash tools/screenshots.sh [NAME...]    # all pictures, or only those named
#
# The program runs from a folder of its own with one scheme in data\, so nothing of the
# machine's own settings shows. The scheme's moves lie right of the window, on the
# bare desktop, so its run clicks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh
source tools/lib/build.sh
source tools/wine_env.sh
for tool in xdotool import convert iconv; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
done

preset=win32
wine_supports 32 || preset=win64
build_preset "$preset" keyreplay >/dev/null

wanted=("$@")
want() {
  [[ ${#wanted[@]} -eq 0 ]] && return 0
  local name
  for name in "${wanted[@]}"; do [[ $name == "$1" ]] && return 0; done
  return 1
}

trap wine_stop EXIT
wine_start
# Without Marlett the caption buttons show letters.
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [[ -f /usr/share/wine/fonts/marlett.ttf ]]; then
  cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  timeout 30 "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
    /v 'Marlett (TrueType)' /d marlett.ttf /f >/dev/null 2>&1
fi

folder=$wine_env_dir/keyreplay
mkdir -p "$folder/data"
cp "build/$preset/keyreplay.exe" "$folder/"
iconv -f UTF-8 -t GBK <<'EOF' | sed 's/$/\r/' >"$folder/data/示例.vorn"
["鼠标移动","900","250",""]
["鼠标按键","左键","单击",""]
["等待时间","3000","毫秒",""]
["鼠标移动","1120","420",""]
["鼠标按键","左键","双击",""]
["等待时间","200","毫秒",""]
["键盘按键","单按","A",""]
["组合按键","Ctrl + C",""]
["输入文本","你好 world",""]
["鼠标移动","960","700",""]
["鼠标滚轮","-3",""]
EOF

# The frame Wine draws around a window's client area (left border, caption and top border).
frame_x=3
frame_y=22

window_of() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
# click WINDOW X Y [BUTTON]: X and Y in the window's client area.
click() {
  xdotool mousemove --window "$1" $(($2 + frame_x)) $(($3 + frame_y)) click "${4:-1}"
  sleep 0.5
}
shot_window() { import -window "$1" "docs/$2.png"; echo "screenshots.sh: docs/$2.png"; }
# shot_screen NAME GEOMETRY: a part of the screen, WIDTHxHEIGHT+X+Y.
shot_screen() {
  import -window root -crop "$2" +repage "docs/$1.png"
  echo "screenshots.sh: docs/$1.png"
}

cd "$folder"
"$WINE" keyreplay.exe "$(winepath -w "$folder/data/示例.vorn")" >/dev/null 2>&1 &
main=$(window_of 键鼠回放助手)
# Away from every control, so that no button shows the pointer over it.
xdotool mousemove 1200 1000
sleep 2
cd - >/dev/null

want main-window && shot_window "$main" main-window

if want list-menu; then
  click "$main" 460 154 3
  shot_screen list-menu 780x320+40+40
  xdotool key Escape
  sleep 0.5
fi

if want run-status; then
  # 开始执行, then the picture while the run waits in its third row, then 停止执行.
  click "$main" 159 528
  sleep 1.5
  shot_window "$main" run-status
  click "$main" 159 528
  sleep 1
  xdotool mousemove 1200 1000
fi

if want positions-overlay; then
  click "$main" 249 357
  xdotool mousemove 1200 1000
  sleep 1
  shot_screen positions-overlay 1240x840+0+0
  xdotool key Escape
  sleep 0.5
fi

if want hotkey-dialog; then
  click "$main" 169 428
  dialog=$(window_of 热键设置)
  sleep 1
  shot_window "$dialog" hotkey-dialog
  # The box takes every key as the hotkey to be: the caption's close button ends it.
  xdotool mousemove --window "$dialog" 302 9 click 1
  sleep 0.5
fi

if want more-steps; then
  click "$main" 77 335
  more=$(window_of 更多步骤)
  # A sample of the banner's title above the dialog, taken as a person takes it:
  # point, press F8 (held a moment, as the key is watched by polling).
  xdotool mousemove --window "$main" $((380 + frame_x)) $((21 + frame_y))
  sleep 0.5
  xdotool keydown F8
  sleep 0.2
  xdotool keyup F8
  xdotool mousemove 1200 1000
  sleep 1
  shot_window "$more" more-steps
fi

if want window-rows; then
  # 相对窗口 checked, a Pause over Notepad adds the rows that follow its window.
  click "$main" 292 117
  "$WINE" notepad >/dev/null 2>&1 &
  notepad_pid=$!
  notepad=$(xdotool search --sync --onlyvisible --name '记事本' | head -n1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$notepad")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 0.5
  xdotool keydown Pause
  sleep 0.2
  xdotool keyup Pause
  # Notepad covers the main window; once it is gone, the window shows the new rows.
  kill "$notepad_pid"
  xdotool mousemove 1200 1000
  sleep 1.5
  shot_window "$main" window-rows
fi
