#pragma once
// Shutdown: frees the process-wide state that outlives the main window. Made at
// start-up before the main window, so that it ends after it, once the message loop
// is over: its destruction is the program's exit handler. Nothing is saved.
class ExitHandler {
 public:
  ExitHandler() = default;
  ~ExitHandler();
  ExitHandler(const ExitHandler&) = delete;
  ExitHandler& operator=(const ExitHandler&) = delete;
};
