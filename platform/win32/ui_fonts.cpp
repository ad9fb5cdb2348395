#include "platform/win32/ui_fonts.h"

#include <string>

#include "platform/ui_font_choice.h"

namespace {

int CALLBACK note_found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool installed(std::u16string_view face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  face.copy(reinterpret_cast<char16_t*>(query.lfFaceName), LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, note_found, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// With no face name and the GB2312 character set the font mapper picks a Chinese font.
HFONT make_font(std::u16string_view face, int points, int dpi, int weight) {
  LOGFONTW font{};
  font.lfHeight = -MulDiv(points, dpi, 72);
  font.lfWeight = weight;
  font.lfCharSet = face.empty() ? GB2312_CHARSET : DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  face.copy(reinterpret_cast<char16_t*>(font.lfFaceName), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

}  // namespace

UiFonts::UiFonts(int dpi) {
  std::u16string_view face = chinese_ui_font(installed);
  text_ = make_font(face, 9, dpi, FW_NORMAL);
  title_ = make_font(face, 20, dpi, FW_BOLD);
}

UiFonts::~UiFonts() {
  DeleteObject(text_);
  DeleteObject(title_);
}
