/*
 * Helpers the hazards share: looking up and setting sprites by name, drawing an instance with a
 * sprite other than its own, and testing the runner against a box.
 */
#include "runner/hazards/hazard_art.h"

#include <cmath>

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/obj_player.h"

namespace runner::hazard_art {

std::vector<std::string> sprite_names() {
  std::vector<std::string> out;
  for (std::string_view n : {kCoin,           kPop,
                             kSpike,          kSpikeSpooky,
                             kCornChip,       kFloater,
                             kFloaterSpooky,  kPopper,
                             kPopperSpooky,   kWarningFlash,
                             kCannon,         kCannonSpooky,
                             kCannonDiagonal, kCannonDiagonalSpooky,
                             kBullet,         kBulletDiagonal,
                             kFish,           kFishSpooky,
                             kFire,           kFire1,
                             kMarker,         kExplosion,
                             kHudPlate,       kTutorialHint}) {
    out.emplace_back(n);
  }
  return out;
}

const engine::Sprite* find(const engine::Instance& self, std::string_view name) {
  return self.room().assets().sprite(name);
}

void set_sprite(engine::Instance& self, std::string_view name) {
  // An unknown name keeps the current sprite rather than clearing it.
  if (const engine::Sprite* s = find(self, name)) self.sprite_index = s;
}

void draw_as(engine::Canvas& canvas, const engine::Instance& self, const engine::Sprite& s) {
  const int n = s.frame_count();
  // An empty sprite has nothing to draw, and the remainder below would divide by zero.
  if (n == 0) return;
  int frame = static_cast<int>(std::floor(self.image_index)) % n;
  // The remainder of a negative number is negative or zero in C++. With 4 frames, an index of -0.5
  // floors to -1 and wraps to frame 3.
  if (frame < 0) frame += n;
  canvas.draw_sprite(s, frame, self.x, self.y, self.image_xscale, self.image_yscale, self.image_angle);
}

// The edges are room coordinates, so a caller with a relative box adds its own position first, as
// the cannon does. With no runner, or a runner without a bounding box, the answer is false.
bool runner_overlaps(const engine::Instance& self, double left, double top, double right, double bottom) {
  const obj_player* p = runner_of(self.room());
  if (!p) return false;
  const auto box = p->bbox();
  return box && box->overlaps(engine::Box{left, top, right, bottom});
}

}  // namespace runner::hazard_art
