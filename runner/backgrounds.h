#pragma once
// The room's background layers in their normal look.

#include "engine/core/room.h"

namespace runner {

// Sets the normal look of background layers 1 to 7 and the background colour at every room
// start (before any instance is created).
void setup_backgrounds(engine::Room& room);

}  // namespace runner
