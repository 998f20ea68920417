#pragma once
// The settings panel: it comes down from above the view when the settings open, holds the
// settings map that the controls change and BACK saves, and makes the BACK button.

#include "engine/core/instance.h"
#include "engine/data/map.h"

namespace frontend {

class obj_settings : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_settings";
  using Parent = engine::Instance;

  // Starts this far above the view's top, and goes back up to this far above it (px).
  static constexpr double kStartAbove = 100;
  static constexpr double kHiddenAbove = 120;
  static constexpr double kAnimation = 0.25;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  engine::ds::Map sett;
};

}  // namespace frontend
