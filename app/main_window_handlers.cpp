#include "app/main_window_handlers.h"

#include "app/run_mode.h"

MainWindowHandlers::MainWindowHandlers(const MainWindowServices& services) {
  install_run_mode(services.form, services.events);
}
