#include "storage/ini_file.h"

#include "storage/ini_text.h"

std::optional<std::string> IniFile::read(std::string_view section, std::string_view key, size_t buffer_size) const {
  FileContent file = files_.read_all(path_);
  if (!file.bytes) return std::nullopt;
  return ini_read(*file.bytes, section, key, buffer_size);
}

FileStatus IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
  FileContent file = files_.read_all(path_);
  // An unreadable file counts as missing, as long as it is no folder: a locked file
  // then fails at the replacement and stays as it was.
  if (!file.bytes && files_.is_directory(path_)) return {false, file.reason};
  std::optional<std::string> changed = ini_write(file.bytes.value_or(std::string()), section, key, value);
  if (!changed) return {true, {}};
  return files_.replace_all(path_, *changed);
}
