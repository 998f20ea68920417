/*
 * Gives liquid surfaces their ripple, collision mask and tiling delay, and the two steps that
 * derived pieces call from their alarm. settle turns a stacked column into one surface over tiles,
 * and close_below adds a single tile under a piece.
 */
#include "runner/terrain/obj_water_link.h"

#include "engine/core/room.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tiling.h"

namespace runner {

namespace {

// How far below itself a leaper's piece looks for something standing in the pool.
constexpr double kCloseProbe = 8;  // px

// Tests against every live instance, not only terrain. A piece without a box overlaps nothing, so
// close_below then goes on to lay its tile.
bool anything_overlaps(const engine::Instance& self, double px, double py) {
  std::optional<engine::Box> box = self.bbox_at(px, py);
  if (!box) return false;
  for (const engine::Instance* other : self.room().all()) {
    if (other == &self || !other->alive()) continue;
    std::optional<engine::Box> theirs = other->bbox();
    if (theirs && box->overlaps(*theirs)) return true;
  }
  return false;
}

}  // namespace

void obj_water_link::on_create() {
  Parent::on_create();
  image_speed = kRippleSpeed;
  if (const engine::Sprite* body = room().assets().sprite(terrain_art::kWaterMask)) mask_index = body;
  alarm[0] = kTileDelay;
}

void obj_water_link::settle(engine::TypeId same_liquid) {
  bool covered = room().place_meeting(*this, x, y - kCell / 2, same_liquid);
  tile_fore(*this);
  // Comes last because tile_fore works from this piece: a covered one still adds its fill before
  // it goes.
  if (covered) room().destroy(*this);
}

void obj_water_link::close_below(std::string_view sheet) {
  if (anything_overlaps(*this, x, y + kCloseProbe)) return;
  const engine::Sprite* s = fill_sheet(room(), sheet, spook == 1);
  if (!s) return;
  lay_tile(room(), *s, 0, 0, x - kCell / 2, y + kCell / 2, kLiquidDepth);
}

}  // namespace runner
