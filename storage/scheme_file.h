#pragma once
// A scheme on disk: the script's code lines, each followed by "\r\n", nothing else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "script/script_list.h"

inline constexpr std::string_view scheme_extension = ".vorn";

// `directory` (without a trailing backslash), a backslash, `name`.
std::string join_path(std::string_view directory, std::string_view name);

// ".vorn" appended unless it occurs anywhere in the path (a folder's name counts);
// every ".vorn.vorn" then becomes ".vorn". Case matters: TEST.VORN gains one.
std::string with_scheme_extension(std::string_view path);

// Every row's code line followed by "\r\n"; an empty script gives no bytes.
std::string scheme_content(const ScriptList& script);

// The rows a file's bytes load as: the text up to a first NUL byte, split at "\r\n";
// no rows for an empty text and no empty last row after a final "\r\n".
std::vector<std::string> scheme_code_lines(std::string_view bytes);

struct SchemeRead {
  std::optional<std::vector<std::string>> rows;  // nothing when the file could not be read
  std::string reason;                            // why not, in the system's words
};

// The rows of the scheme file at `path`, as the scheme box and the command line load it.
SchemeRead read_scheme(const Files& files, std::string_view path);
