#pragma once
// What the harness trace tells of the front end each frame, as one JSON object: every
// button with its place and frame, the toast banner, the tutorial hint, the picker's row,
// and the achievements hold.

#include <string>

#include "engine/core/room.h"

namespace frontend {

std::string trace_json(const engine::Room& room);

}  // namespace frontend
