#pragma once
// Every liquid surface piece, water or lava; touching one costs the runner's life. A column
// keeps only its topmost surface piece: the body of the pool is tiles.

#include <string_view>

#include "engine/core/room.h"
#include "engine/core/types.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tile_sheets.h"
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

// What tells the two liquids apart: the surface's sprite and the tile sheet of the pool.
struct WaterLook {
  static constexpr std::string_view surface = terrain_art::kWaterSurface;
  static constexpr std::string_view pool = tile_sheets::kWater;
};
struct LavaLook {
  static constexpr std::string_view surface = terrain_art::kLavaSurface;
  static constexpr std::string_view pool = tile_sheets::kLava;
};

// The create and tiling events every surface piece shares. `Surface` is its liquid's chunk
// piece, the one it gives way to in the cell above; a piece a leaper makes where it rests
// (`leaper_made`) also closes the pool below it.
template <class Look, class Surface, bool leaper_made>
class liquid_surface : public obj_water_link {
 public:
  void on_create() override {
    obj_water_link::on_create();
    terrain_art::set_sprite(*this, Look::surface);
  }
  void on_alarm(int index) override {
    obj_water_link::on_alarm(index);
    if (index != 0) return;
    // Settling reads the pieces around and lays tiles; nothing moves meanwhile.
    const auto still = room().hold_still();
    settle(engine::type_id<Surface>());
    if constexpr (leaper_made) close_below(Look::pool);
  }
};

}  // namespace runner
