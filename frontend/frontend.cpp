#include "frontend/frontend.h"

#include "runner/game.h"

namespace frontend {

void register_types(runner::Game& host) {
  (void)host;
}

std::vector<engine::Placement> placements() {
  return {};
}

}  // namespace frontend
