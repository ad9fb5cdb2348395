/*
 * Paints the banner in three passes: vertical bands of a left-to-right colour blend, a three-pixel
 * rule along the bottom, then the title twice, a dark copy shifted two pixels down and right as a
 * shadow under a white copy; each brush is made and deleted within one fill.
 */
#include "platform/win32/banner.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Blends linearly in integers, so step 0 gives `from`; e.g. a channel going from 18 to 22 at step
// 100 of 400 gives 18 + 4 * 100 / 400 = 19.
COLORREF mix(Rgb from, Rgb to, int step, int steps) {
  auto channel = [&](int a, int b) { return static_cast<BYTE>(a + (b - a) * step / steps); };
  return RGB(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b));
}

void fill(HDC dc, const RECT& area, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

}  // namespace

void draw_banner(HDC dc, const RECT& visible, std::u16string_view title, HFONT font) {
  constexpr Rgb left{18, 52, 110}, right{22, 140, 160};
  constexpr int band = 4;
  int width = visible.right - visible.left;
  if (width <= 0 || visible.bottom <= visible.top) return;
  for (int x = visible.left; x < visible.right; x += band) {
    RECT strip{x, visible.top, x + band, visible.bottom};
    fill(dc, strip, mix(left, right, x - visible.left, width));
  }
  RECT rule{visible.left, visible.bottom - 3, visible.right, visible.bottom};
  fill(dc, rule, RGB(240, 180, 60));

  HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  RECT text = visible;
  text.bottom -= 3;
  OffsetRect(&text, 2, 2);
  SetTextColor(dc, RGB(8, 24, 50));
  auto* chars = reinterpret_cast<const wchar_t*>(title.data());
  constexpr UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  DrawTextW(dc, chars, static_cast<int>(title.size()), &text, format);
  OffsetRect(&text, -2, -2);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, chars, static_cast<int>(title.size()), &text, format);
  SelectObject(dc, old_font);
}
