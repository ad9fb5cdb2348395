/*
 * Serves the Files interface from the public maps, looking each path up exactly. Each changing
 * call is first appended to calls, even when fail_writes then makes it fail. Missing files and
 * refused writes come back with fixed error texts.
 */
#include "tests/support/memory_files.h"

FileContent MemoryFiles::read_up_to(std::string_view path, uint64_t max_bytes) const {
  auto it = files.find(path);
  if (it == files.end()) return {std::nullopt, "找不到文件"};
  // Over the limit: no content and no message, with the third field set.
  if (it->second.size() > max_bytes) return {std::nullopt, {}, true};
  return {it->second, {}};
}

FileStatus MemoryFiles::replace_all(std::string_view path, std::string_view bytes) {
  calls.push_back("replace:" + std::string(path));
  if (fail_writes) return {false, "拒绝访问。"};
  files[std::string(path)] = bytes;
  return {true, {}};
}

FileStatus MemoryFiles::delete_file(std::string_view path) {
  calls.push_back("delete:" + std::string(path));
  // erase returns the number it removed, so a missing path fails in the same way as a refused
  // write.
  if (fail_writes || !files.erase(std::string(path))) return {false, "找不到文件"};
  return {true, {}};
}

bool MemoryFiles::is_directory(std::string_view path) const { return folders.count(path) > 0; }

bool MemoryFiles::create_directory(std::string_view path) {
  calls.push_back("mkdir:" + std::string(path));
  // An empty path or an existing folder gives false, and the attempt is still logged.
  return !path.empty() && folders.insert(std::string(path)).second;
}

// Only the pattern "*" and "*.ext" (exact case) are understood, which is all the
// tests ask for.
std::vector<std::string> MemoryFiles::find_files(std::string_view directory, std::string_view pattern) const {
  std::vector<std::string> names;
  std::string prefix = std::string(directory) + "\\";
  // "*.txt" leaves ".txt" to match at the end of names, and "*" leaves "", which matches every
  // name. A pattern without '*' wraps npos+1 to 0, so the whole pattern must end the name.
  std::string_view ending = pattern.substr(pattern.find('*') + 1);
  for (const auto& [path, bytes] : files) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    std::string name = path.substr(prefix.size());
    // Only direct children: a name that still holds a backslash lies in a subfolder.
    if (name.find('\\') != std::string::npos) continue;
    if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
      names.push_back(name);
  }
  return names;
}
