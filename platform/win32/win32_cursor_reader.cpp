#include "platform/win32/win32_cursor_reader.h"

#include <windows.h>

std::optional<ScreenPoint> Win32CursorReader::cursor_position() const {
  POINT p;
  if (!GetCursorPos(&p)) return std::nullopt;
  return ScreenPoint{p.x, p.y};
}
