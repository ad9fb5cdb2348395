/*
 * Turns test requests into SendInput batches of keyboard and mouse events, which reach whichever
 * window is in the foreground as a user's input would. Mouse actions first set the cursor, then
 * send button events that carry the same point in absolute virtual-desktop coordinates. Key
 * presses go as virtual keys with scan codes, and text goes as Unicode units.
 */
#include "tests/support/injected_input_win.h"

#include <vector>

#include "platform/codepage.h"

namespace {

// Keys that are sent with the extended flag; without it, several of these share their scan codes
// with keys of the numeric keypad.
bool is_extended(WORD key) {
  switch (key) {
    case VK_APPS: case VK_LWIN: case VK_RWIN: case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END:
    case VK_PRIOR: case VK_NEXT: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_DIVIDE:
      return true;
    default: return false;
  }
}

INPUT key_input(WORD key, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = key;
  // Both the virtual key and its scan code are filled, for receivers that read either one.
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (is_extended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return in;
}

INPUT mouse_input(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  return in;
}

// A button event that carries its own position: under load, Wine can put the cursor
// back where a late pointer event from X says it was between a SetCursorPos and the
// click, and a plain button event would then land there.
INPUT mouse_input_at(POINT screen, DWORD flags) {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // Rounded up: the system maps a value back to a pixel rounding down.
  auto scaled = [](LONG pixel, int origin, int size) {
    // Pixel 1 on a desktop 1920 wide gives (65536+1919)/1920 = 35, and 35*1920/65536 maps back to
    // 1; plain division would give 34, which maps back to 0.
    return static_cast<LONG>((static_cast<long long>(pixel - origin) * 65536 + size - 1) / size);
  };
  // MOVE with ABSOLUTE places the pointer at dx, dy in the same event as any button flag.
  // VIRTUALDESK makes the 0 to 65536 range span all monitors.
  INPUT in = mouse_input(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK);
  in.mi.dx = scaled(screen.x, left, width);
  in.mi.dy = scaled(screen.y, top, height);
  return in;
}

// One call per batch, so the events of a click or chord go in together.
void send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

}  // namespace

POINT centre_of(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void move_to(POINT screen) {
  // SetCursorPos moves the cursor at once, and the injected move then reports the same place to
  // other processes.
  SetCursorPos(screen.x, screen.y);
  send({mouse_input_at(screen, 0)});
}

void click_at(POINT screen, MouseButton button) {
  SetCursorPos(screen.x, screen.y);
  bool left = button == MouseButton::Left;
  send({mouse_input_at(screen, left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN),
        mouse_input_at(screen, left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP)});
}

void click_menu_item(HWND menu_window, int item, int count, MouseButton button) {
  if (item < 0 || item >= count) return;
  // The items are text lines of one height, filling the menu's client area.
  RECT client;
  GetClientRect(menu_window, &client);
  // Centre of the item's band: with a client height of 200 and 4 items, item 1 gives 200*3/8 = 75,
  // the middle of the band from 50 to 100.
  POINT p{client.right / 2, client.bottom * (2 * item + 1) / (2 * count)};
  ClientToScreen(menu_window, &p);
  SetCursorPos(p.x, p.y);
  // The pause lets the menu highlight the hovered item, because it picks the highlighted one on
  // the click.
  Sleep(100);
  click_at(p, button);
}

void double_click_at(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  // Both pairs go in one batch at one point, so they fall within the double-click time and place.
  send({mouse_input_at(screen, MOUSEEVENTF_LEFTDOWN), mouse_input_at(screen, MOUSEEVENTF_LEFTUP),
        mouse_input_at(screen, MOUSEEVENTF_LEFTDOWN), mouse_input_at(screen, MOUSEEVENTF_LEFTUP)});
}

void begin_drag(POINT from, POINT to, MouseButton button) {
  SetCursorPos(from.x, from.y);
  send({mouse_input_at(from, button == MouseButton::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN)});
  SetCursorPos(to.x, to.y);
  send({mouse_input_at(to, 0)});  // so that the window hears of the new place
}

void release_button(MouseButton button) {
  // No position: the button is released wherever the drag left the pointer.
  send({mouse_input(button == MouseButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP)});
}

void press_keys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(key_input(key, false));
  // Released in reverse, so a modifier listed first stays down until the others are up, and
  // {VK_CONTROL, 'C'} reads as Ctrl+C.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) inputs.push_back(key_input(*it, true));
  send(inputs);
}

void hold_keys(const std::vector<WORD>& keys, DWORD hold_ms) {
  std::vector<INPUT> downs, ups;
  for (WORD key : keys) downs.push_back(key_input(key, false));
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) ups.push_back(key_input(*it, true));
  send(downs);
  // Separate sends around the sleep keep every key down for hold_ms.
  Sleep(hold_ms);
  send(ups);
}

void type_text(std::string_view text) {
  std::vector<INPUT> inputs;
  // Each UTF-16 unit goes as its own down and up pair, so a character beyond the basic plane goes
  // as two surrogate units.
  for (char16_t unit : codepage::to_utf16(text)) {
    for (bool up : {false, true}) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wScan = unit;
      in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(in);
    }
  }
  send(inputs);
}
