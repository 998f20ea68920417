#pragma once
// The controller: the one object that runs the game. Placed in the room and made afresh at
// every room start; its create event is the whole start-up, its step the game-mode machine.
// Nearly every other object reads its fields directly.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "chunks/chunk.h"
#include "engine/audio/audio.h"
#include "engine/core/instance.h"
#include "engine/data/list.h"
#include "engine/data/map.h"
#include "engine/data/stack.h"
#include "runner/roster.h"

namespace runner {

// Game modes (`game_mode`).
inline constexpr int mode_title = 0;
inline constexpr int mode_run = 1;  // also while the results screen is up
inline constexpr int mode_picker = 2;
inline constexpr int mode_settings = 5;
inline constexpr int mode_spin = -3;
inline constexpr int mode_payday = -4;

inline constexpr int kSoundSlots = 16;
inline constexpr int kNoStar = 999;  // `next_star` once the last star is reached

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

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_async(const engine::ds::Map& answer) override;
  void on_room_end() override;
  void on_draw(engine::Canvas& canvas) override;
  void on_draw_gui(engine::Canvas& canvas) override;
  void on_key_release(engine::Key key) override;

  // --- modes and run state ----------------------------------------------------------------
  int game_mode = mode_title;
  int selected = 0;
  std::array<std::string, kRosterSize> c{};
  int c_length = 0;
  double distance = 0;
  double hi_score = 0;
  int star = 1;
  int next_star = 100;
  double b_add = 50;
  double du = 0;
  int tut = 1;
  int lock = 0;
  int os = 0;
  int orientation = 5;
  std::uint32_t pick_color = 0xFFFFFF;
  int achieve = 0;
  int credits = 0;
  engine::ds::Map cha;
  int chaa = 0;
  int cha_count = 0;
  std::string name = "LOCKED";
  std::string last_name;
  int player = 1;
  int r_d = 1;
  int cnt = 0;
  int deaths = 0;
  int spook = 0;
  int chis = 0;
  int fire_p = 0;
  int corn = 0;
  std::uint32_t bgc = 0;
  double part_pos = 0;
  int death = 0;
  int l_sc = 0;
  int svideo = 0;
  int slow = 0;
  int debuging = 0;
  double logo_y = 0;
  double vw = -300;
  double logo_w = 0;
  int audio_toggle = 1;
  // Particle system handle made by a particle script in the controller's context.
  std::int64_t Sname = -1;
  // The run effects' particle types and emitters (their system is the emitters' owner, so
  // `Sname` stays free for the video's coin burst).
  std::int64_t particle1 = -1;
  std::int64_t particle2 = -1;
  std::int64_t particle3 = -1;
  std::int64_t emitter1 = -1;
  std::int64_t emitter2 = -1;
  std::int64_t emitter3 = -1;

  // --- sound slots and fonts -----------------------------------------------------------------
  // A slot holds a sound or nothing (-4 in the original numbering: nullptr here).
  std::array<const engine::Sound*, kSoundSlots> audio{};
  engine::Font font_big;
  engine::Font font_ex_small;
  engine::Font font_ex_small_w;

  // --- HUD ----------------------------------------------------------------------------------
  double sx = 300;
  double hi_i = 0;

  // --- streaming ----------------------------------------------------------------------------
  std::array<chunks::Cell, chunks::kRows> creator{};
  std::array<chunks::Cell, chunks::kRows> creator_b{};
  int clock = 3;
  int clock_max = 3;
  int step = 0;
  int case_lenght = 0;
  int meter = 5;
  int meter_max = 5;
  int step_backward = 0;
  int print = 0;
  engine::ds::List level_list;
  std::string current_level;
  int last_start_level = 480;
  int start_level = 480;
  int end_level = 480;
  int v = 999;
  std::string next_level;
  int list_size = 40;
  engine::ds::Stack back_list;
  engine::ds::Stack back_list_preload;
  int back_count = 0;
  int fore_count = 30;
  std::array<chunks::Cell, 32> back_output{};
  bool streaming_freed = false;             // the chain and history are gone (end of the run)
  std::vector<engine::TypeId> block_types;  // the catalogue's kinds as object types
  double tut_frame = 0;                     // animation of the tutorial hint
};

}  // namespace runner
