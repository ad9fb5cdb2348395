#pragma once
// A scheme on disk: the script's code lines, each followed by "\r\n", nothing else,
// in code page 936. A file another editor saved is read too: UTF-8 or UTF-16 with a
// byte-order mark, UTF-8 without one when its rows' keywords read as UTF-8, and lines
// ended by CR LF, LF or CR alike.
#include <cstddef>
#include <cstdint>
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

// What a load takes on at most. A 32-bit program has about 2 GB of address space,
// and the list holds a row in about 100 bytes besides its text: a million rows and
// 64 MB of text (a loaded file is held up to three times over while it is decoded
// and split) stay far below that, and far above any script a person records.
inline constexpr uint64_t scheme_max_bytes = 64u << 20;
inline constexpr size_t scheme_max_rows = 1'000'000;

// The file's text in code page 936, up to a first NUL character. Characters of a
// UTF-8 or UTF-16 file that the code page lacks become braced code points, as
// {U+1F600}.
std::string scheme_text(std::string_view bytes);

// The rows a file's bytes load as: its text split at CR LF, a lone LF and a lone CR;
// no rows for an empty text and no empty last row after a final line end. Nothing
// when that would be more than `max_rows` rows (counted before any row is made).
std::optional<std::vector<std::string>> scheme_code_lines(std::string_view bytes, size_t max_rows = scheme_max_rows);

struct SchemeRead {
  std::optional<std::vector<std::string>> rows;  // nothing when the file could not be read or held
  std::string reason;                            // why not, in the system's words or ours
};

// The rows of the scheme file at `path`, as the scheme box and the command line load it.
SchemeRead read_scheme(const Files& files, std::string_view path);
