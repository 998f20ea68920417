#pragma once
// The controller's state, one small struct per concern. The controller (`obj_game`) holds
// one of each; a function that needs only one concern takes that struct. Every field starts
// at its value here: the controller is made afresh at every room start, so this is the one
// place that says what a room starts with (the start-up then fills in what it reads from the
// carrier, the save files and the display).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chunks/chunk.h"
#include "engine/audio/audio.h"
#include "engine/core/types.h"
#include "engine/data/list.h"
#include "engine/data/map.h"
#include "engine/data/stack.h"
#include "engine/gfx/font.h"
#include "engine/particles/particles.h"
#include "runner/roster.h"

namespace runner {

// What the frame loop does. Only these values are ever set.
enum GameMode : int {
  mode_title = 0,     // the runner idles on flat ground under the logo and the title buttons
  mode_run = 1,       // a run, and the results screen after it
  mode_picker = 2,    // the character picker over the idling world
  mode_settings = 5,  // the settings screen, and the credits page inside it
  mode_spin = -3,     // the prize reel, after a death
  mode_payday = -4,   // the piggy-bank payday, after a death
};

inline constexpr int kSoundSlots = 16;
inline constexpr int kNoStar = 999;  // `next_star` once the last star is reached

// Which screen is up and which taps it takes.
struct Screen {
  GameMode game_mode = mode_title;  // what the frame loop does
  bool achieve = false;             // the achievements button is held: a tap neither starts a run nor jumps
  bool credits = false;             // the credits page is open inside the settings
};

// The display the game is shown on.
struct Display {
  int os = 0;           // platform group: 0 desktop, 1 Android, 2 iOS
  int orientation = 5;  // the orientation last acted on; 5 is none, so the first end step sizes the view
  int lock = 0;         // orientation lock: 0 free, 1 portrait, 2 landscape (saved as "lock")
};

// The run in this room and the records it is measured against.
struct RunProgress {
  double distance = 0;  // metres run in this room, one per five new columns
  double hi_score = 0;  // the best distance, metres (saved as "hi")
  int star = 1;         // star rank 1..4 shown with the distance
  int next_star = 100;  // metres of the next star, or kNoStar
  double b_add = 50;    // metres of the next 50-metre mark
  double du = 0;        // metres: the progress window after a 50-metre mark ends here
  bool tut = true;      // the tutorial is still pending (saved as "tut")
  int deaths = 0;       // deaths in this room
  bool player = true;   // the runner lives (false from its last life on)
  int r_d = 1;          // the runner's direction at its death: 1 right, -1 left
  int cnt = 0;          // coins the pudding took in this run, for its death burst
  bool death = false;   // the end of the run has been handed to the end-of-run save
};

// The roster and the character in use.
struct Characters {
  std::array<std::string, kRosterSize> c{};  // the forty identifiers in roster order
  int c_length = 0;                          // how many of them there are
  int selected = 0;                          // roster index of the character in use (saved as "c")
  std::uint32_t pick_color = 0xFFFFFF;       // this room's jelly bean tint, blue-green-red
};

// The picker's working copy of the character file and its title line.
struct Picker {
  engine::ds::Map cha;          // the character file, loaded while the picker is open
  bool chaa = false;            // `cha` has been loaded
  int cha_count = 0;            // unlocked characters shown in the HUD; 0 means count again
  std::string name = "LOCKED";  // title of the character on show
  std::string last_name;        // identifier whose tick was played last
};

// The selected character's effects on the world while it runs.
struct RunEffects {
  bool spook = false;     // the spooky theme is on
  bool chis = false;      // the festive theme is on
  bool fire_p = false;    // the run effects' particle system of this room is made
  bool corn = false;      // this room's one corn-chip spike is made
  double part_pos = 0;    // px the world has scrolled this room, so the effects' particles ride along
  std::uint32_t bgc = 0;  // the room's background colour at start-up, blue-green-red, for the undo
  // The run effects' particle types and emitters; their system is the emitters' owner.
  engine::ParticleHandle particle1 = engine::kNoParticles;
  engine::ParticleHandle particle2 = engine::kNoParticles;
  engine::ParticleHandle particle3 = engine::kNoParticles;
  engine::ParticleHandle emitter1 = engine::kNoParticles;
  engine::ParticleHandle emitter2 = engine::kNoParticles;
  engine::ParticleHandle emitter3 = engine::kNoParticles;
};

// The rewarded video's pay-out in this room.
struct VideoReward {
  bool l_sc = false;                                    // a video has paid coins in this room
  bool svideo = false;                                  // a video answer arrived in this room
  engine::ParticleHandle Sname = engine::kNoParticles;  // the paid coins' burst
};

// The sound slots: every sound but a few named ones plays through its role's slot.
struct Sounds {
  std::array<const engine::Sound*, kSoundSlots> audio{};  // a sound per slot, or nullptr
  bool audio_toggle = true;                               // the sound button shows sound on
};

// The three sprite fonts, made from their glyph sprites at start-up.
struct Fonts {
  engine::Font font_big;
  engine::Font font_ex_small;
  engine::Font font_ex_small_w;
};

// The HUD's slide and the title logo.
struct Hud {
  double sx = 300;       // px the HUD plates stand above their place; eases to 1
  double hi_i = 0;       // frame of the new-best pop beside the distance
  double logo_y = 0;     // y of the title logo, px
  double vw = -300;      // where the logo goes while it is not wanted, px above the view
  double logo_w = 0;     // scale of the logo, from the view's width
  double tut_frame = 0;  // frame of the tutorial hint's animation
};

// The desktop's debug aids.
struct DebugAids {
  bool debuging = false;  // the debug overlay shows
  int slow = 0;           // place in the S key's cycle of frame rates 60, 15, 1, 60
};

// The streamer's state: the column buffers that the chunks fill, the emission clock, the
// chain of chunk names and the two history pages. A chunk sees only the `ChunkState` part.
struct Streaming : chunks::ChunkState {
  // frames between two emissions, less one (a column passes every 4 frames)
  static constexpr int clock_max = 3;
  // new columns to a metre
  static constexpr int meter_max = 5;
  // names in the chain
  static constexpr int list_size = 40;

  std::array<chunks::Cell, chunks::kRows> creator_b{};  // the next column replayed at the left edge
  int clock = clock_max;                                // frames until the next emission
  int meter = meter_max;                                // new columns until the next metre
  int step_backward = 0;                                // columns replayed since the runner last ran right
  bool print = false;                          // the chain has moved on for the chunk that just ended
  engine::ds::List level_list;                 // the chain of chunk names, the current one first
  std::string current_level;                   // the chunk being run
  int last_start_level = 480;                  // end height of the chain's last name, px
  int end_level = 480;                         // end height of the room's first chunk, px
  int v = 999;                                 // variant of the room's first chunk
  engine::ds::Stack back_list;                 // the current history page, 30 cells a column
  engine::ds::Stack back_list_preload;         // the older history page
  int back_count = 0;                          // columns on the current page
  int fore_count = 30;                         // replay counter, 30 down to -1
  std::array<chunks::Cell, 32> back_output{};  // the recorder's row buffer
  bool streaming_freed = false;                // the chain and history are gone (end of the run)
  std::vector<engine::TypeId> block_types;     // the catalogue's kinds as object types
};

}  // namespace runner
