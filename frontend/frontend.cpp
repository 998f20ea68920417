/*
 * Makes the retry button's type known to the engine and asks for no instances at room start.
 */
#include "frontend/frontend.h"

#include "engine/core/types.h"
#include "frontend/btn_retry.h"
#include "runner/game.h"

namespace frontend {

void register_types(runner::Game& host) {
  (void)host;
  engine::register_type<btn_retry>();
}

std::vector<engine::Placement> placements() {
  return {};
}

}  // namespace frontend
