#pragma once
// The coin. The runner's contact rule turns it into the coin pop, which adds the coin.

#include "runner/hazards/hazard_art.h"
#include "runner/world/obj_link_change.h"

namespace runner {

class obj_coin : public obj_link_change {
 public:
  static constexpr std::string_view kTypeName = "obj_coin";
  using Parent = obj_link_change;

  static constexpr double kSpinSpeed = 0.05;  // frames per frame

  void on_create() override {
    Parent::on_create();
    hazard_art::set_sprite(*this, hazard_art::kCoin);
    image_speed = kSpinSpeed;
    depth = hazard_art::kPieceDepth;
  }
};

}  // namespace runner
