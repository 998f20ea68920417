#pragma once
// The front end's entry points: its object types, the instances it places in the room, and
// the hooks through which the runner reaches it.

#include <vector>

#include "engine/core/room.h"

namespace runner {
class Game;
}

namespace frontend {

// Registers the front end's object types and fills the runner's front-end hooks.
void register_types(runner::Game& host);
// The front-end instances present at every room start.
std::vector<engine::Placement> placements();

}  // namespace frontend
