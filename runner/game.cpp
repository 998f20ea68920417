/*
 * Short ways from a room to its host, its main instances and its assets.
 */
#include "runner/game.h"

#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace runner {

Game& game(const engine::Room& room) {
  // The cast is unchecked: the room must already have a host, and that host must be a `Game`.
  return *static_cast<Game*>(room.host());
}
obj_game* controller(const engine::Room& room) {
  // May be nullptr, so callers test the result before use.
  return room.first<obj_game>();
}
obj_cam* carrier(const engine::Room& room) {
  return room.first<obj_cam>();
}
obj_player* runner_of(const engine::Room& room) {
  return room.first<obj_player>();
}
const engine::Sprite* sprite(const engine::Room& room, std::string_view name) {
  return room.assets().sprite(name);
}
const engine::Sound* sound(const engine::Room& room, std::string_view name) {
  return room.assets().sound(name);
}

}  // namespace runner
