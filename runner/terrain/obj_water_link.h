#pragma once
// Every liquid surface piece, water or lava; touching one costs the runner's life. A column
// keeps only its topmost surface piece: the body of the pool is tiles.

#include <string_view>

#include "runner/world/obj_link_change.h"

namespace runner {

class obj_water_link : public obj_link_change {
 public:
  static constexpr std::string_view kTypeName = "obj_water_link";
  using Parent = obj_link_change;
  void on_create() override;

  static constexpr double kRippleSpeed = 0.25;  // frames per frame

 protected:
  // At tiling time: lays the liquid fill for this cell and below, then gives way when a
  // surface of `same_liquid` stands in the cell above.
  void settle(engine::TypeId same_liquid);
  // The piece a leaper makes under itself closes the pool body half a cell below it,
  // unless something already stands there.
  void close_below(std::string_view sheet);
};

}  // namespace runner
