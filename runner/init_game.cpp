// The start-up's save-file roads and the two saving scripts of the runner.
#include "runner/init_game.h"

#include "engine/audio/audio.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/room_layout.h"
#include "runner/save_files.h"
#include "runner/save_keys.h"
#include "runner/streaming.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/tiling.h"
#include "services/build_settings.h"

namespace runner {

namespace {

constexpr int kBackgroundLayerScale = 4;

// Lays one row of dirt and one of stone, reaching a column past the room: at a width of ten cells,
// x takes eleven values, the last at the right edge. Tiling waits for a second pass, when all the
// pieces exist.
void first_floor(obj_game& g) {
  engine::Room& room = g.room();
  for (double x = 0; x < room.width() + kCell; x += kCell) {
    room.create<obj_dirt>(x, row_y(kStartTopRow));
    room.create<obj_stone>(x, row_y(kStartStoneRow));
  }
  // The floor is complete in the first frame; the pieces' own alarms tile again later,
  // which the existing-tile tests turn into nothing.
  room.each<obj_solid_1_link>([](obj_solid_1_link& piece) {
    piece.image_index = auto_tile(piece);
    tile_fore(piece);
  });
}

// Does nothing when a carrier exists. A new one is placed above the player, or above the runner's
// start position if there is no player yet.
void create_carrier(obj_game& g) {
  engine::Room& room = g.room();
  if (carrier(room)) return;
  double x = kRunnerX, y = kRunnerY;
  if (auto* p = room.first<obj_player>()) x = p->x, y = p->y;
  room.create<obj_cam>(x, y - kCameraLift);
}

// The tutorial wins over both other sources, so run.tut must be set before the call. Otherwise the
// chunk comes from the settings, where ini_death leaves one for the next launch, or is drawn at
// random when settings is null.
void choose_first_chunk(obj_game& g, const engine::ds::Map* settings) {
  Streaming& s = g.stream;
  if (g.run.tut) {
    s.end_level = save::kTutorialEnd;
    s.v = save::kTutorialVariant;
  } else if (settings) {
    auto [e, v] = save::read_first_chunk(*settings, *game(g.room()).chunks);
    s.end_level = e;
    s.v = v;
  } else {
    const ChunkName first = draw_first_chunk(*game(g.room()).chunks, g.room().rng());
    s.end_level = first.end;
    s.v = first.variant;
  }
}

}  // namespace

// Sets up the floor, fonts, backgrounds, roster and file paths on both roads, then restores
// progress from the carrier if there is one and from the save files if not. The paths are needed
// after a restart too, because ini_score and ini_death write through them.
void init_game(obj_game& g) {
  engine::Room& room = g.room();
  Game& host = game(room);
  room.rng().reseed();
  first_floor(g);

  make_fonts(g.fonts, room);
  for (int layer = 3; layer <= 7; ++layer) {
    auto& bg = room.backgrounds().layer[static_cast<std::size_t>(layer)];
    bg.xscale = kBackgroundLayerScale;
    bg.yscale = kBackgroundLayerScale;
  }
  // The roster must be filled before the saved characters are completed and the selection is
  // bounded by its length.
  init_charaters(g.chars.c, g.chars.c_length);
  host.game_file = room.workdir() / save::kSettingsFile;
  host.char_file = room.workdir() / save::kCharFile;

  if (obj_cam* cam = carrier(room)) {
    // Room restart: everything comes from the carrier, nothing from disk.
    host.road = Game::Road::room_restart;
    g.run.tut = cam->tut == 1;
    g.chars.selected = cam->c;
    g.run.hi_score = cam->h;
    room.set_score(cam->s);
    g.display.lock = static_cast<OrientationLock>(cam->lock);
    choose_first_chunk(g, nullptr);
  } else {
    // A missing or unreadable file is rebuilt on its own; the other keeps its progress.
    const double now = room.clock().now();
    const auto settings_state =
        save::ensure(host.saves, host.game_file, [&] { return save::first_start_settings(now, room.rng()); });
    const auto char_state = save::ensure(host.saves, host.char_file, save::first_start_characters);
    // One rebuilt file is enough to count as a first start; a launch needs both kept.
    const bool fresh = settings_state != save::FileState::kept || char_state != save::FileState::kept;
    host.road = fresh ? Game::Road::first_start : Game::Road::launch;

    engine::ds::Map chars = save::load_characters(host.char_file);
    const Characters& roster = g.chars;
    for (int i = 1; i < roster.c_length; ++i) {
      // The fallback of -1 marks a character without a stored flag, which is entered as 0; flags
      // already there stay as they are. Index 0 is left out because it is set to 1 below.
      const auto& id = roster.c[static_cast<std::size_t>(i)];
      if (save::read_flag(chars, id, -1) < 0) chars.set(id, 0);
    }
    chars.set(roster.c[0], 1);  // the default character is always owned
    g.chars.selected = save::read_int(chars, save::key::selected, 0, roster.c_length - 1, 0);
    // Written back at once, so the entries added above reach the disk.
    save::store(host.saves, host.char_file, chars);

    const engine::ds::Map settings = save::load_settings(host.game_file, now, room.rng());
    room.set_score(save::read_count(settings, save::key::score));
    g.run.hi_score = save::read_count(settings, save::key::hi);
    g.display.lock = static_cast<OrientationLock>(
        save::read_int(settings, save::key::lock, lock_free, lock_landscape, lock_free));
    // Without a stored flag the tutorial is on.
    g.run.tut = save::read_flag(settings, save::key::tut, 1) == 1;
    if (save::read_flag(settings, save::key::audio, 1) == 0) room.audio().set_master_gain(0);
    // Has to follow the reading of run.tut, which decides whether the saved chunk is used at all.
    choose_first_chunk(g, &settings);
    create_carrier(g);
  }
}

// Loads the settings again and replaces only the score, so the other keys survive the write. The
// carrier gets the same score because a room restart does not read the disk.
void ini_score(obj_game& g) {
  engine::Room& room = g.room();
  Game& host = game(room);
  engine::ds::Map m = save::load_settings(host.game_file, room.clock().now(), room.rng());
  m.set(save::key::score, room.score());
  save::store(host.saves, host.game_file, m);
  if (obj_cam* cam = carrier(room)) cam->s = room.score();
}

// Settles a finished run: best distance, carrier, death count, next launch's chunk and tutorial
// flag. All changes gather in one map that is stored once, before the achievements are posted.
void ini_death(obj_game& g) {
  engine::Room& room = g.room();
  Game& host = game(room);
  services::Services& svc = host.services;
  obj_cam* cam = carrier(room);
  const bool online = svc.platform->reachable();
  const bool can_post = online && cam && cam->sign_in == 1 && svc.achievements->available();
  const std::string_view board = services::build_settings::leaderboard_id(g.display.os);

  engine::ds::Map m = save::load_settings(host.game_file, room.clock().now(), room.rng());
  m.set(save::key::score, room.score());
  const double hi = save::read_count(m, save::key::hi);
  // What the leaderboard already holds: a missing (or unreadable) record means nothing was
  // posted yet.
  const double posted =
      save::has_count(m, save::key::online_hi) ? save::read_count(m, save::key::online_hi) : -1;

  RunProgress& run = g.run;
  // Compares with the best in the file, and strictly, so equalling it is no new best. If posting
  // is impossible, online_hi keeps its old value and a later death can catch up.
  if (hi < run.distance) {
    m.set(save::key::hi, run.distance);
    run.hi_score = run.distance;
    if (cam) cam->h = run.distance;
    if (can_post) {
      svc.achievements->post_score(board, run.distance);
      m.set(save::key::online_hi, run.distance);
    }
  } else {
    if (cam) cam->h = run.hi_score;
    // Catches up on a best that was never posted: with 500 saved and 300 posted, 500 goes out now.
    // With no record, posted is -1, so even a best of 0 is sent.
    if (can_post && hi > posted) {
      svc.achievements->post_score(board, hi);
      m.set(save::key::online_hi, hi);
    }
  }
  if (cam) {
    cam->c = g.chars.selected;
    cam->s = room.score();
    cam->lock = g.display.lock;
  }
  m.set(save::key::deaths, save::read_count(m, save::key::deaths) + 1);
  // Drawn now for the next start from disk; a room restart draws its own chunk instead.
  const ChunkName next_launch = draw_first_chunk(*host.chunks, room.rng());
  m.set(save::key::first_end, next_launch.end);
  m.set(save::key::first_variant, next_launch.variant);
  if (run.tut) {
    // The tutorial ends only when the run reached kTutorialDistance. A shorter run leaves the
    // file's flag alone and keeps the carrier's at 1, so the restart is a tutorial again.
    if (run.distance >= kTutorialDistance) {
      m.set(save::key::tut, 0);
      if (cam) cam->tut = 0;
    } else if (cam) {
      cam->tut = 1;
    }
  }
  save::store(host.saves, host.game_file, m);

  if (can_post) {
    static constexpr std::array<std::pair<std::string_view, double>, 4> kDistanceAchievements = {
        {{"100M", 1}, {"200M", 2}, {"300M", 3}, {"400M", 4}}};
    // Each value is the distance over the divisor, reaching 100 at the distance in the name: a run
    // of 200 sends 200, 100, about 66.7 and 50.
    for (const auto& [id, divisor] : kDistanceAchievements) {
      svc.achievements->post_achievement(services::build_settings::achievement_id(id, g.display.os),
                                         run.distance / divisor);
    }
  }
}

}  // namespace runner
