#include "runner/terrain/obj_dirt.h"

#include <array>

#include "engine/core/room.h"
#include "runner/terrain/obj_water_link.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

namespace {

using terrain_art::kDryDirt;
using terrain_art::kWetDirt;

// One look is listed twice, so it turns up twice as often as each of the others.
constexpr std::array<std::string_view, 5> kWetTop = {kWetDirt[0], kWetDirt[1], kWetDirt[1], kWetDirt[2],
                                                     kWetDirt[3]};
constexpr std::array<std::string_view, 5> kDryTop = {kDryDirt[0], kDryDirt[1], kDryDirt[2], kDryDirt[2],
                                                     kDryDirt[3]};

}  // namespace

void obj_dirt::on_create() {
  Parent::on_create();
  // A liquid surface in the cell above makes this the bed of a pool.
  bool under_pool = room().place_meeting(*this, x, y - kCell / 2, engine::type_id<obj_water_link>());
  if (under_pool) {
    terrain_art::choose_sprite(*this, kWetTop);
  } else {
    terrain_art::choose_sprite(*this, kDryTop);
  }
}

}  // namespace runner
