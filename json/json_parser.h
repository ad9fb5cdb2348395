#pragma once
// The hand-built scanner that turns a UTF-16 text into the tree below a root.
#include <cstdint>
#include <string_view>

#include "json/json_parse_workspace.h"

struct JsonNode;
enum class JsonError : int32_t;

struct JsonParseOptions {
  bool decode_u_escapes = false;
  bool ignore_bare_scalar = false;
};

namespace json {

// One run over `root`: an empty text changes nothing (NothingToParse), nor does a
// workspace that cannot be allocated (OutOfMemory); otherwise the root is emptied
// (keeping its kind) and filled, and emptied again on any error.
// *error_pos is 0 before scanning, the start of a bad token, or n + 1 when a container
// is left open. The workspace's buffers come from the root's allocator.
JsonError parse_text(JsonNode& root, std::u16string_view text, const JsonParseOptions& options,
                     JsonParseWorkspace& workspace, int32_t* error_pos);

}  // namespace json
