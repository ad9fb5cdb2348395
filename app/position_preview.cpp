#include "app/position_preview.h"

#include "app/main_form.h"

void PositionPreview::install(FormEvents& events) {
  events.on_click(MainControls::ShowPositionsButton, [this] { toggle(); });
}

void PositionPreview::toggle() {
  if (overlay_.shown()) overlay_.hide();
  else overlay_.show(script_positions(list_));
}
