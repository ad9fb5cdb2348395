#pragma once
// The fonts of a form: a text font that shows Chinese and a larger one for the banner.
#include <windows.h>

class UiFonts {
 public:
  explicit UiFonts(int dpi);
  ~UiFonts();
  UiFonts(const UiFonts&) = delete;
  UiFonts& operator=(const UiFonts&) = delete;

  HFONT text() const { return text_; }
  HFONT title() const { return title_; }

 private:
  HFONT text_;
  HFONT title_;
};
