#pragma once
// The scheme buttons' prompts on Win32: the system's save dialog, the local date and
// time by the user's locale, and a message box, all through the wide API with texts
// converted from code page 936, so that Chinese shows on a Windows of any language.
#include <windows.h>

#include <string>

#include "storage/scheme_prompts.h"

class Win32SchemePrompts : public SchemePrompts {
 public:
  // The dialogs belong to `owner`; `caption` titles the message boxes.
  Win32SchemePrompts(HWND owner, std::string_view caption);

  // Also puts the process's current directory back as it was before the dialog,
  // which moves it when the user browses.
  std::string ask_save_path(std::string_view title, std::string_view initial_directory, std::string_view default_name,
                            std::string_view filter) override;
  std::string timestamp_name() override;
  void report_failure(std::string_view message) override;

 private:
  HWND owner_;
  std::u16string caption_;
};
