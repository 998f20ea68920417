#include "runner/terrain/obj_tile_link.h"

#include "engine/core/room.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tiling.h"

namespace runner {

void obj_tile_link::on_create() {
  Parent::on_create();
  // The frame is the blob frame, chosen once the neighbours stand.
  image_speed = 0;
  if (const engine::Sprite* cell = room().assets().sprite(terrain_art::kTileMask)) mask_index = cell;
  alarm[0] = kTileDelay;
}

void obj_tile_link::on_alarm(int index) {
  Parent::on_alarm(index);
  if (index != 0) return;
  // Tiling reads the pieces around and lays tiles; nothing moves meanwhile.
  const auto still = room().hold_still();
  tile();
}

}  // namespace runner
