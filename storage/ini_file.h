#pragma once
// One profile (INI) file, read and written whole through Files with the results of
// GetPrivateProfileStringA and WritePrivateProfileStringA (see ini_text.h).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

class IniFile {
 public:
  IniFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

  // Nothing when the file, the section or the key is missing; otherwise the value cut
  // to buffer_size - 1 bytes, as the profile function gives it with that buffer.
  std::optional<std::string> read(std::string_view section, std::string_view key, size_t buffer_size = 10240) const;

  // Sets the key, creating the file, the section or the key as needed, and writes the
  // whole file in one replacement: a failed write leaves the old file as it was.
  FileStatus write(std::string_view section, std::string_view key, std::string_view value);

  const std::string& path() const { return path_; }

 private:
  Files& files_;
  std::string path_;
};
