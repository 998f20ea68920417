#include "runner/terrain/obj_stone.h"

#include <array>

#include "runner/terrain/terrain_art.h"

namespace runner {

namespace {

using terrain_art::kStone;

// The third look is listed twice, so it turns up twice as often as each of the others.
constexpr std::array<std::string_view, 5> kStoneLooks = {kStone[0], kStone[1], kStone[2], kStone[2],
                                                         kStone[3]};

}  // namespace

void obj_stone::on_create() {
  Parent::on_create();
  terrain_art::choose_sprite(*this, kStoneLooks);
}

}  // namespace runner
