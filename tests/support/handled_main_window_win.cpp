/*
 * Services are built before handlers, which take services.services(), by declaration order.
 */
#include "tests/support/handled_main_window_win.h"

HandledMainWindow::HandledMainWindow()
    : services(process, script, window, form, GetModuleHandleW(nullptr)), handlers(services.services()) {}
