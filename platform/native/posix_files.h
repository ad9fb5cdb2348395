#pragma once
// Files over POSIX calls, for the native tests. Paths are the program's bytes, handed
// on unconverted, except that a backslash standing as a character of its own (not
// the trail byte of a double-byte character) becomes "/": the program joins its
// paths with backslashes, and this way they name the same tree here. A file without
// the owner's write bit stands for a read-only one: it is neither replaced nor
// deleted, as on Windows.
#include "platform/files.h"

class PosixFiles : public Files {
 public:
  FileContent read_up_to(std::string_view path, uint64_t max_bytes) const override;
  FileStatus replace_all(std::string_view path, std::string_view bytes) override;
  // There is no recycle bin here: the file is unlinked.
  FileStatus delete_file(std::string_view path) override;
  bool is_directory(std::string_view path) const override;
  bool create_directory(std::string_view path) override;
  std::vector<std::string> find_files(std::string_view directory, std::string_view pattern) const override;

  // The path as it reaches the file system.
  static std::string system_path(std::string_view path);
};
