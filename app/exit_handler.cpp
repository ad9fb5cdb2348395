#include "app/exit_handler.h"

#include "json/json_document.h"

// The hotkey registry, once it exists, is released before the JSON keyword texts.
ExitHandler::~ExitHandler() { release_json_keywords(); }
