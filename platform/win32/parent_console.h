#pragma once
// Text for the console that the program was started from. A GUI program has no
// console of its own: it writes to standard output when it inherited one (redirected
// to a file or a pipe), else to the console of the process that started it; started
// from Explorer it has neither and writes nothing. Text goes out in the console's
// code page: to a console as UTF-16, to a redirected handle in the console's output
// code page (the ANSI code page when there is no console at all).
#include <windows.h>

#include <string_view>

class ParentConsole {
 public:
  ParentConsole();
  ~ParentConsole();
  ParentConsole(const ParentConsole&) = delete;
  ParentConsole& operator=(const ParentConsole&) = delete;

  // Program text (code page 936), line ends as "\r\n".
  void write(std::string_view text) const;

 private:
  HANDLE out_ = nullptr;
  bool owned_ = false;       // opened here, closed at the end
  bool is_console_ = false;  // a console, not a file or a pipe
  UINT code_page_ = 0;       // for a file or a pipe
};
