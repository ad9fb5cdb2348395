#pragma once
// The file system as the storage layer sees it. Paths are the program's text (code
// page 936 bytes); the Win32 implementation converts them to UTF-16 explicitly and
// calls the wide API, so that a Chinese path works on a Windows of any language.
// Natively (tests) paths are handed to the file system as they are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How an operation went; on failure `reason` holds the system's words for it
// (code page 936), for telling the user.
struct FileStatus {
  bool ok = false;
  std::string reason;
};

struct FileContent {
  std::optional<std::string> bytes;  // nothing when the file could not be read
  std::string reason;                // why not
  bool too_large = false;            // longer than the reader asked for: not read
};

class Files {
 public:
  virtual ~Files() = default;

  // The whole file (missing, a directory or locked: no bytes); a file longer than
  // `max_bytes` is not read into memory at all: no bytes, and `too_large`.
  virtual FileContent read_up_to(std::string_view path, uint64_t max_bytes) const = 0;
  FileContent read_all(std::string_view path) const { return read_up_to(path, UINT64_MAX); }
  // Writes the bytes to a temporary file in the same folder, whose name is no longer
  // than the target's, then puts it in the place of `path` in one step. A read-only
  // file is refused. On failure `path` is as it was, and no temporary file is left
  // behind.
  virtual FileStatus replace_all(std::string_view path, std::string_view bytes) = 0;
  // Moves the file to the Recycle Bin where the system has one, else deletes it; a
  // read-only file, or a directory, is refused.
  virtual FileStatus delete_file(std::string_view path) = 0;

  // True only for a directory (a network share's root, or a file, is not one).
  virtual bool is_directory(std::string_view path) const = 0;
  // One directory whose parent exists; false when it was not made (it may exist).
  virtual bool create_directory(std::string_view path) = 0;

  // The names (no directory part) of the entries of `directory` that match the
  // wildcard `pattern` ("*.vorn", case-insensitive as the system matches) and are not
  // directories, in the order the file system gives them.
  virtual std::vector<std::string> find_files(std::string_view directory, std::string_view pattern) const = 0;
};
