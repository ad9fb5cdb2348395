#pragma once
#include "platform/cursor_reader.h"

// The cursor position from the system, in screen pixels.
class Win32CursorReader : public CursorReader {
 public:
  std::optional<ScreenPoint> cursor_position() const override;
};
