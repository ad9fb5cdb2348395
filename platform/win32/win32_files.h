#pragma once
// Files through the wide Win32 API: every path goes to UTF-16 from code page 936
// whatever the system's ANSI code page, so Chinese names work on any Windows.
#include "platform/files.h"

class Win32Files : public Files {
 public:
  FileContent read_up_to(std::string_view path, uint64_t max_bytes) const override;
  FileStatus replace_all(std::string_view path, std::string_view bytes) override;
  FileStatus delete_file(std::string_view path) override;
  bool is_directory(std::string_view path) const override;
  bool create_directory(std::string_view path) override;
  std::vector<std::string> find_files(std::string_view directory, std::string_view pattern) const override;
};
