#pragma once
#include "platform/win32/form_window.h"

// Dispatches the thread's window messages until the window has been closed.
void dispatch_until_closed(const FormWindow& window);
