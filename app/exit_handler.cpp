#include "app/exit_handler.h"

#include "json/json_document.h"

// The hotkey registry has been released by then, with the hotkeys (see run_program).
ExitHandler::~ExitHandler() { release_json_keywords(); }
