#pragma once
// Files in memory for native tests: files as bytes by path, folders as a set, a log
// of the changing calls, and switches that make writes fail.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

class MemoryFiles : public Files {
 public:
  FileContent read_up_to(std::string_view path, uint64_t max_bytes) const override;
  FileStatus replace_all(std::string_view path, std::string_view bytes) override;
  FileStatus delete_file(std::string_view path) override;
  bool is_directory(std::string_view path) const override;
  bool create_directory(std::string_view path) override;
  std::vector<std::string> find_files(std::string_view directory, std::string_view pattern) const override;

  std::map<std::string, std::string, std::less<>> files;
  std::set<std::string, std::less<>> folders;
  // "replace:PATH", "delete:PATH", "mkdir:PATH" in call order.
  std::vector<std::string> calls;
  bool fail_writes = false;
};
