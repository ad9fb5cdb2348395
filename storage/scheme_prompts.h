#pragma once
// What the scheme buttons need from the user and the system besides files.
#include <string>
#include <string_view>

class SchemePrompts {
 public:
  virtual ~SchemePrompts() = default;

  // The system's save dialog, titled `title`, opened in `initial_directory` with
  // `default_name` in its name field and the patterns of `filter` (separated by "|")
  // as its file types. An existing file is taken without a question. Gives the
  // chosen path, or the empty text when the user cancelled.
  virtual std::string ask_save_path(std::string_view title, std::string_view initial_directory,
                                    std::string_view default_name, std::string_view filter) = 0;
  // The local date and time as a file name without extension, as
  // "2024年03月05日 14时07分09秒" (hours of 12 where the locale counts them so).
  virtual std::string timestamp_name() = 0;
  // Tells the user that something failed; returns once they have seen it.
  virtual void report_failure(std::string_view message) = 0;
};
