#pragma once
// The JSON reader with which code lines are decoded: a document owns one counted
// reference on a root node, parses code page 936 text into it and reads values by path
// (json_path.h). Texts in and out are code page 936; inside everything is UTF-16.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_allocator.h"
#include "json/json_parse_workspace.h"

struct JsonNode;

enum class JsonError : int32_t {
  Ok = 0,
  NothingToParse = -2,  // no root, or an empty text
  OutOfMemory = -3,
  BadMember = -4,
  Unclosed = -5,
  BadValue = -6,
  OpenQuote = -7,
};

class JsonDocument {
 public:
  JsonDocument();  // no root, storage from the process heap
  // Storage from `allocator`, which must outlive the document and every copy of it.
  explicit JsonDocument(JsonAllocator& allocator);
  ~JsonDocument();  // releases the root
  JsonDocument(const JsonDocument& other);  // shares the root (one more reference)
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Replaces the root by a new empty Object. No text: true, out parameters untouched.
  // With a text: parses it into the new root. False with OutOfMemory, the old root
  // kept, when the new root cannot be made.
  bool parse(std::optional<std::string_view> text = std::nullopt, bool decode_u_escapes = false,
             bool ignore_bare_scalar = false, JsonError* error_code = nullptr, int32_t* error_pos = nullptr);
  // Parses into the existing root (a new empty Object when there is none). An empty
  // text, a root that cannot be made (NothingToParse) and a parse workspace that cannot
  // be allocated (OutOfMemory) change nothing; any other failure leaves the root
  // emptied, keeping its kind.
  bool parse_into(std::string_view text, bool decode_u_escapes = false, bool ignore_bare_scalar = false,
                  JsonError* error_code = nullptr, int32_t* error_pos = nullptr);
  // Releases the root; the document then has none.
  void clear();

  // The String's text, or a number or boolean as written; empty for anything else or
  // for a path that leads nowhere.
  std::string get_text(std::string_view path) const;
  // The integer of the value at the path (a String read as a plain decimal); 0 when none.
  int32_t get_int(std::string_view path) const;

  const JsonNode* root() const { return root_; }

 private:
  JsonError parse_root(std::string_view text, bool decode_u_escapes, bool ignore_bare_scalar, int32_t* error_pos);

  JsonNode* root_ = nullptr;
  JsonAllocator* allocator_;
  JsonParseWorkspace workspace_;  // this document's own, never shared by a copy
};

// Frees the reader's cached keyword texts; called by the exit handler. A later parse
// builds them again.
void release_json_keywords();
