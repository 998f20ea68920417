#pragma once
// The controller: the one object that runs the game. Placed in the room and made afresh at
// every room start; its create event is the whole start-up, its step the game-mode machine.
// Nearly every other object reads its state, which lives in the groups below (each field is
// described in controller_state.h).

#include <filesystem>

#include "engine/core/instance.h"
#include "runner/controller_state.h"

namespace runner {

// Star level and the distance of the next one, for a distance in metres.
struct StarRank {
  int star;
  int next_star;
};
StarRank rank(double distance);

class obj_game;
// Sizes view 1 (and view 0 with it) to the display: the short side 500 room pixels.
void display_size(obj_game& g);
// The name of the debug screenshot of a moment in `dir`; the saver takes the next free
// numbered name when that one is taken.
std::filesystem::path screenshot_path(const std::filesystem::path& dir, double now_days);

class obj_game : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_game";
  using Parent = engine::Instance;

  // The start-up (init_game.cpp, streaming.cpp, init_audio.cpp, then the set-up here).
  void on_create() override;
  // The game-mode machine: streaming in a run, flat ground otherwise, the end of the run.
  void on_step() override;
  // The view follows the display's size and orientation.
  void on_end_step() override;
  // The rewarded video's coins.
  void on_async(const engine::ds::Map& answer) override;
  void on_room_end() override;
  // The HUD, the logo, the picker's title line and the debug aids (obj_game_hud.cpp).
  void on_draw(engine::Canvas& canvas) override;
  void on_draw_gui(engine::Canvas& canvas) override;
  // The desktop keys (obj_game_hud.cpp).
  void on_key_release(engine::Key key) override;

  Screen screen;       // the game mode and the taps it takes
  Display display;     // platform group, orientation and its lock
  RunProgress run;     // distance, best, stars, tutorial flag, the runner's death
  Characters chars;    // the roster and the character in use
  Picker picker;       // the picker's character map and title line
  RunEffects effects;  // themes, the world's scroll and the run effects' particles
  VideoReward video;   // the rewarded video's coins in this room
  Sounds sounds;       // the sixteen sound slots
  Fonts fonts;         // the three sprite fonts
  Hud hud;             // the HUD's slide and the title logo
  DebugAids debug;     // the debug overlay and slow motion
  Streaming stream;    // column buffers, emission clock, chunk chain and history
};

}  // namespace runner
