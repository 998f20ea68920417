#include "runner/world/obj_link_change.h"

#include <string>

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/terrain/terrain_art.h"

namespace runner {

namespace {

// End steps a piece only watches: its own creation may still choose its sprite, and the
// remembered sprite must be that choice.
constexpr int kSettleEndSteps = 3;

// The themed form of the remembered sprite, or nullptr when the library has none (the
// piece then keeps what it shows).
const engine::Sprite* themed(const engine::Room& room, const engine::Sprite& own, std::string_view suffix) {
  return room.assets().sprite(own.name + std::string(suffix));
}

}  // namespace

void obj_link_change::on_end_step() {
  Parent::on_end_step();
  if (te < kSettleEndSteps) {
    ++te;
    s_i = sprite_index;
    return;
  }
  const obj_game* g = controller(room());
  if (!g || (g->effects.spook == spook && g->effects.chis == chis)) return;
  spook = g->effects.spook;
  chis = g->effects.chis;
  // Which sprites have a festive form, and the one that never changes, are listed with the
  // terrain's art (terrain_art.h): the dry dirt, the stone, the platform; the block inset.
  if (!s_i || s_i->name == terrain_art::kThemeExempt) return;
  const engine::Sprite* next = nullptr;
  if (spook) {
    next = themed(room(), *s_i, terrain_art::kSpookySuffix);
  } else if (chis) {
    if (terrain_art::is_festive(s_i->name)) next = themed(room(), *s_i, terrain_art::kFestiveSuffix);
  } else {
    next = s_i;
  }
  if (next) sprite_index = next;
}

}  // namespace runner
