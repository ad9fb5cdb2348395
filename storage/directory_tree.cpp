#include "storage/directory_tree.h"

#include <string>

#include "platform/codepage.h"

bool directory_exists(const Files& files, std::string_view path) {
  return !path.empty() && files.is_directory(path);
}

bool create_directory_tree(Files& files, std::string_view path) {
  // Walked as UTF-16 so that the trail byte 0x5C of a double-byte character is never
  // taken for a backslash; each prefix goes back to the program's text for Files.
  const std::u16string units = codepage::to_utf16(path);
  if (units.size() >= 3) {
    bool seen_backslash = false;
    for (size_t i = 0; i < units.size(); ++i) {
      if (units[i] != u'\\') continue;
      if (seen_backslash) files.create_directory(codepage::from_utf16(std::u16string_view(units).substr(0, i)));
      seen_backslash = true;
    }
    files.create_directory(path);
  }
  return directory_exists(files, path);
}
