#pragma once
// The title a "等待窗口" row waits for, read as the interpreter reads the row.
#include <optional>
#include <string>
#include <string_view>

// Nothing for a row of another kind, or one that does nothing (no JSON, a malformed
// element).
std::optional<std::string> waited_window_title(std::string_view code_line);
