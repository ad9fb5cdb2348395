#pragma once
// Shows where a script's positions lie on the screen, over everything, without taking
// a click or the keyboard.
#include <vector>

#include "engine/script_positions.h"

class PositionOverlay {
 public:
  virtual ~PositionOverlay() = default;
  virtual void show(std::vector<ScriptPosition> positions) = 0;
  virtual void hide() = 0;
  // False again once the person has put it away (Escape).
  virtual bool shown() const = 0;
};
