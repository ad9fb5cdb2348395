#pragma once
// The program's config.ini (beside keyreplay.exe, which is beside the test program),
// as a journey finds, writes and reads it. While a ProgramConfig lives the file is
// as the journey sets it; before and after, there is none (a first start).
#include <optional>
#include <string>
#include <string_view>

class ProgramConfig {
 public:
  ProgramConfig();
  ~ProgramConfig();
  ProgramConfig(const ProgramConfig&) = delete;
  ProgramConfig& operator=(const ProgramConfig&) = delete;

  void write(std::string_view bytes) const;
  // Nothing while there is no file.
  std::optional<std::string> read() const;
  void remove() const;
  void set_read_only(bool read_only) const;
};
