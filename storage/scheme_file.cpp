#include "storage/scheme_file.h"

#include "platform/split_text.h"

std::string join_path(std::string_view directory, std::string_view name) {
  std::string path;
  path.reserve(directory.size() + 1 + name.size());
  path.append(directory).append("\\").append(name);
  return path;
}

std::string with_scheme_extension(std::string_view path) {
  std::string result(path);
  if (result.find(scheme_extension) == std::string::npos) result += scheme_extension;
  const std::string doubled = std::string(scheme_extension) + std::string(scheme_extension);
  // One pass from the left, each replacement searched for after the one before.
  for (size_t at = result.find(doubled); at != std::string::npos; at = result.find(doubled, at + scheme_extension.size()))
    result.replace(at, doubled.size(), scheme_extension);
  return result;
}

std::string scheme_content(const ScriptList& script) {
  size_t size = 0;
  script.visit_code_lines([&](std::string_view line) { size += line.size() + 2; });
  std::string bytes;
  bytes.reserve(size);
  script.visit_code_lines([&](std::string_view line) { bytes.append(line).append("\r\n"); });
  return bytes;
}

std::vector<std::string> scheme_code_lines(std::string_view bytes) {
  return split_text(bytes.substr(0, bytes.find('\0')), "\r\n");
}

SchemeRead read_scheme(const Files& files, std::string_view path) {
  FileContent content = files.read_all(path);
  if (!content.bytes) return {std::nullopt, std::move(content.reason)};
  return {scheme_code_lines(*content.bytes), {}};
}
