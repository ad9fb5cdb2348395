/*
 * Reads the virtual screen's origin and size from system metrics. If either size is not positive,
 * it falls back to the primary screen at 0,0.
 */
#include "platform/win32/win32_virtual_desktop.h"

#include <windows.h>

VirtualDesktop read_virtual_desktop() {
  VirtualDesktop d{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                   GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  if (d.width <= 0 || d.height <= 0) d = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return d;
}
