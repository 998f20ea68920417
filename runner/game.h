#pragma once
// What the runner attaches to the room: the outside services, the chunk library, the
// harness's options and the few values the game keeps outside any instance (the save
// files' paths, the display orientation, the video service's identifiers).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chunks/chunk.h"
#include "engine/core/room.h"
#include "engine/data/store_writer.h"
#include "services/services.h"

namespace runner {

class obj_game;
class obj_cam;
class obj_player;

// Where the runner reaches into the front end, which is built on top of it: the front end
// fills these in when it registers its types. Each may be empty.
struct FrontEndHooks {
  // The picker's carousel, made when none exists.
  std::function<void(engine::Room&)> ensure_swipe_menu;
  // The x of the picker's choose button, when it exists.
  std::function<std::optional<double>(const engine::Room&)> picker_button_x;
  // The prize reel's own character map, while a reel exists.
  std::function<const engine::ds::Map*(const engine::Room&)> reel_characters;
  // A completed video paid coins: the toast banner announces them.
  std::function<void(engine::Room&, double)> toast_added;
  // The results reward button chooses its offer again.
  std::function<void(engine::Room&)> reward_choose_again;
  // The ghost opens the results screen.
  std::function<void(engine::Room&, double x, double y)> make_retry_button;
};

// Where the app reaches out of the room: saving what was drawn as a new PNG file, at the
// name given or, when something stands there, at the first free one with "_2", "_3", ...
// added before ".png".
struct AppHooks {
  std::function<bool(const std::filesystem::path&)> save_screenshot;
  // A picture of this frame is wanted: its draw must land in pixels (a headless run that
  // draws nowhere draws this one frame on a software surface).
  std::function<void()> prepare_capture;
  // Saves the frame as drawn so far, from its top-left corner at width x height, as a PNG
  // at `path`, replacing any earlier file. False when no picture could be saved.
  std::function<bool(const std::filesystem::path&, int width, int height)> capture_frame;
};

class Game : public engine::RoomHost {
 public:
  Game(services::Services& svc, const chunks::ChunkLibrary& library) : services(svc), chunks(&library) {}

  services::Services& services;
  const chunks::ChunkLibrary* chunks;
  // The run's chain begins with these names (the harness's --chain), then is drawn as usual.
  std::vector<std::string> chain_prefix;

  // Paths of the two save files, set at every room start.
  std::filesystem::path game_file;
  std::filesystem::path char_file;
  // Writes the game's saves behind its frames; a game that ends has written them all.
  engine::ds::StoreWriter saves;
  // The view is portrait (else landscape); written only by the controller.
  bool port = true;
  // The rewarded-video service's application and results-screen zone.
  std::string AppId;
  std::string RewardZoneId;
  // How the last start-up found the save files, for the harness and the tests.
  enum class Road { none, first_start, launch, room_restart };
  Road road = Road::none;

  FrontEndHooks front_end;
  AppHooks app;
};

Game& game(const engine::Room& room);
inline Game& game(const engine::Instance& i) {
  return game(i.room());
}
obj_game* controller(const engine::Room& room);
obj_cam* carrier(const engine::Room& room);
obj_player* runner_of(const engine::Room& room);
// A sprite or sound by name; nullptr when the library has none.
const engine::Sprite* sprite(const engine::Room& room, std::string_view name);
const engine::Sound* sound(const engine::Room& room, std::string_view name);

}  // namespace runner
