#pragma once
// The one room: its size, the runner's place and the instances placed at every start.

#include <vector>

#include "engine/core/room.h"

namespace runner {

// A multiple of the 32-pixel column, so a column always stands exactly at x = -128 when one
// is emitted, and wide enough that new columns appear beyond the right edge of a 21:9 view.
inline constexpr int kRoomWidth = 1216;
// Rows 0 to 30 of the streaming grid (y 850 to 1810) with room to spare below.
inline constexpr int kRoomHeight = 1856;
// The runner's fixed place: on the 8-pixel grid, standing on the start floor (row 17's top
// at y 1378, the mask's bottom 16 px below its origin), far enough right that the view does
// not meet the room's left edge while running right.
inline constexpr double kRunnerX = 448;
inline constexpr double kRunnerY = 1362;
// The short side of the game view in room pixels.
inline constexpr double kViewShortSide = 500;
inline constexpr engine::Color kSkyColour = engine::Color::rgb(124, 196, 240);

// The room definition: the controller and the runner first (the controller's create event
// runs before the runner's), then whatever the front end places.
engine::RoomDef make_room_def(const std::vector<engine::Placement>& front_end);

// Registers every object type of the runner with the engine.
void register_types();

}  // namespace runner
