#pragma once
// "显示位置": the script's positions over the screen, put away by a second press, by
// Escape (the overlay's own) or when a run starts.
#include "app/position_overlay.h"
#include "platform/form_events.h"
#include "script/script_list.h"

class PositionPreview {
 public:
  PositionPreview(const ScriptList& list, PositionOverlay& overlay) : list_(list), overlay_(overlay) {}
  void install(FormEvents& events);
  void toggle();
  void hide() { overlay_.hide(); }

 private:
  const ScriptList& list_;
  PositionOverlay& overlay_;
};
