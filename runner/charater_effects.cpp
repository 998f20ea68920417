#include "runner/charater_effects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "runner/backgrounds.h"
#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/particle_scripts.h"
#include "runner/terrain/terrain_art.h"
#include "runner/terrain/tile_sheets.h"
#include "runner/terrain/tiling.h"

namespace runner {

namespace {

namespace ts = tile_sheets;

constexpr std::array<std::string_view, 5> kSpookyCharacters = {"skull", "pumpkin", "cereal", "zombie",
                                                               "ghost"};
constexpr std::array<std::string_view, 5> kFestiveCharacters = {"pudding", "carrot", "mince", "ginger",
                                                                "pres"};

// Nothing in the game lays tiles at this depth; the space cat's night clears it anyway, in
// case the room's own decoration ever does.
constexpr int kNyanDecorDepth = 69;

// The sheet pairs of each fill layer.
constexpr std::array<std::string_view, 5> kSolidPairs = {ts::kStoneSolid, ts::kDirtSolid, ts::kBlockSolid,
                                                         ts::kBlock2Solid, ts::kBlock3Solid};
constexpr std::array<std::string_view, 5> kBackPairs = {ts::kStoneBack, ts::kDirtBack, ts::kBlockBack,
                                                        ts::kBlock2Back, ts::kBlock3Back};
constexpr std::array<std::string_view, 2> kLiquidPairs = {ts::kWater, ts::kLava};
// All a run starts on is the fill under the ground.
constexpr std::array<std::string_view, 2> kStartPairs = {ts::kStoneSolid, ts::kDirtSolid};

// The sampling walk: one point every 32 px across and down, so every tile of a layer is met
// once whatever the scroll. It starts half a cell left of the room, where a tile cut by the
// left edge still shows its right half, and goes one cell below the room, as far as fills
// reach.
constexpr double kSampleFirstX = kCell / 2 - kCell;
constexpr double kFillReachBelowRoom = kCell;

bool one_of(std::string_view id, std::span<const std::string_view> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class F>
void sampling_walk(const engine::Room& room, F&& f) {
  for (double x = kSampleFirstX; x < room.width(); x += kCell)
    for (double y = 0; y < room.height() + kFillReachBelowRoom; y += kCell) f(x, y);
}

std::string spooky_name(std::string_view sheet) {
  return std::string(sheet) + std::string(terrain_art::kSpookySuffix);
}

// Turns the tile to the other form of its pair when it uses `from` of one of the pairs;
// true when the tile was of one of the pairs' `from` forms.
bool switch_form(engine::Room& room, engine::TileId id, std::span<const std::string_view> pairs,
                 bool to_spooky) {
  const auto tile = room.tiles().get(id);
  if (!tile || !tile->sheet) return false;
  for (std::string_view pair : pairs) {
    const engine::Sprite* normal = sprite(room, pair);
    const engine::Sprite* spooky = sprite(room, spooky_name(pair));
    const engine::Sprite* from = to_spooky ? normal : spooky;
    const engine::Sprite* to = to_spooky ? spooky : normal;
    if (!from || tile->sheet != from) continue;
    if (to) room.tiles().set_sheet(id, *to);  // a missing form leaves the tile as it is
    return true;
  }
  return false;
}

void show_normal(engine::Room& room, std::initializer_list<int> layers) {
  for (int l : layers) show_layer(room, l, Look::normal);
}

void set_shown(engine::Room& room, int layer, bool shown) {
  room.backgrounds().layer[static_cast<std::size_t>(layer)].visible = shown;
}

void keep_run_handles(RunEffects& e, const ParticleHandles& made) {
  e.particle1 = made.particle1;
  e.particle2 = made.particle2;
  e.particle3 = made.particle3;
  e.emitter1 = made.emitter1;
  e.emitter2 = made.emitter2;
  e.emitter3 = made.emitter3;
}

// The run effects' system is their emitters' owner: `Sname` belongs to the video's burst.
engine::ParticleHandle run_system(const obj_game& g) {
  return g.room().particles().owner(g.effects.emitter1);
}

// Emitter 1 spreads over `width` px of the world from the room's left edge, the system
// riding with the scroll.
void place_run_particles(obj_game& g, double width) {
  engine::Room& room = g.room();
  engine::ParticleWorld& w = room.particles();
  const double scrolled = g.effects.part_pos;
  w.set_region(g.effects.emitter1,
               engine::EmitterRegion{-scrolled, width - scrolled, 0, static_cast<double>(room.height()),
                                     engine::EmitterShape::rectangle, engine::EmitterDistribution::gaussian});
  w.move_system(run_system(g), scrolled, 0);
}

void apply_nyan(obj_game& g) {
  engine::Room& room = g.room();
  g.sounds.audio[sound_music] = sound(room, kNyanMusic);
  set_shown(room, 3, false);
  show_layer(room, 4, Look::nyan);
  room.backgrounds().color = kNightColour;
  if (!g.effects.fire_p) {
    keep_run_handles(g.effects, scr_particle_nyan(room));
    g.effects.fire_p = true;
  }
  place_run_particles(g, room.width());
  if (const obj_player* p = runner_of(room)) {
    const double tx = p->x - g.effects.part_pos;
    room.particles().set_region(g.effects.emitter2, engine::EmitterRegion{tx, tx, p->y, p->y});
  }
}

void apply_spooky(obj_game& g) {
  engine::Room& room = g.room();
  g.effects.spook = true;
  room.backgrounds().color = kSpookyColour;
  if (layer_shows(room, kLastLookLayer, Look::spooky)) return;
  sampling_walk(room, [&](double x, double y) {
    const engine::TileId id = room.tiles().find(kSolidFillDepth, x, y);
    if (id != engine::kNoTile) switch_form(room, id, kStartPairs, true);
  });
  for (int l = kFirstLookLayer; l <= kLastLookLayer; ++l) show_layer(room, l, Look::spooky);
}

void apply_festive(obj_game& g) {
  engine::Room& room = g.room();
  g.effects.chis = true;
  if (!g.effects.fire_p) {
    keep_run_handles(g.effects, scr_particle_snow(room));
    g.effects.fire_p = true;
  }
  place_run_particles(g, 2.0 * room.width());
  if (layer_shows(room, kLastLookLayer, Look::festive)) return;
  set_shown(room, 3, false);
  for (int l : {4, 6, 5}) show_layer(room, l, Look::festive);
  room.backgrounds().color = kNightColour;
  show_layer(room, 7, Look::festive);
}

void apply_plain(obj_game& g) {
  // Characters without effects of their own run with the default sounds and no music.
  for (int slot = 0; slot <= sound_spare_6; ++slot)
    g.sounds.audio[static_cast<std::size_t>(slot)] =
        sound(g.room(), kSlotDefaults[static_cast<std::size_t>(slot)]);
  for (int slot = sound_spare_7; slot <= sound_title_button; ++slot)
    g.sounds.audio[static_cast<std::size_t>(slot)] = nullptr;
}

void undo_nyan(obj_game& g) {
  engine::Room& room = g.room();
  set_shown(room, 3, true);
  show_normal(room, {4});
  room.backgrounds().color = engine::Color::from_bgr(g.effects.bgc);
  room.particles().destroy_system(run_system(g));
  room.tiles().clear_depth(kNyanDecorDepth);
}

void undo_festive(obj_game& g) {
  engine::Room& room = g.room();
  g.effects.chis = false;
  set_shown(room, 3, true);
  show_normal(room, {4, 5});
  room.backgrounds().color = engine::Color::from_bgr(g.effects.bgc);
  room.particles().destroy_system(run_system(g));
  show_normal(room, {7, 6});
}

void undo_spooky(obj_game& g) {
  engine::Room& room = g.room();
  show_normal(room, {4});
  room.backgrounds().color = engine::Color::from_bgr(g.effects.bgc);
  g.effects.spook = false;
  show_normal(room, {3, 5, 6, 7});
  engine::TileLayers& tiles = room.tiles();
  sampling_walk(room, [&](double x, double y) {
    // The front-most fill at a point is the only one looked at.
    if (engine::TileId id = tiles.find(kSolidFillDepth, x, y); id != engine::kNoTile) {
      switch_form(room, id, kSolidPairs, false);
    } else if (engine::TileId back = tiles.find(kBackFillDepth, x, y); back != engine::kNoTile) {
      switch_form(room, back, kBackPairs, false);
    } else if (engine::TileId liquid = tiles.find(kLiquidDepth, x, y); liquid != engine::kNoTile) {
      switch_form(room, liquid, kLiquidPairs, false);
    }
  });
}

}  // namespace

bool is_spooky_character(std::string_view id) {
  return one_of(id, kSpookyCharacters);
}
bool is_festive_character(std::string_view id) {
  return one_of(id, kFestiveCharacters);
}

void charater_effects(obj_game& g, int on) {
  const std::string& id = g.chars.c[static_cast<std::size_t>(g.chars.selected)];
  if (on == 1) {
    if (id == kNyanCharacter) {
      apply_nyan(g);
    } else if (is_spooky_character(id)) {
      apply_spooky(g);
    } else if (is_festive_character(id)) {
      apply_festive(g);
    } else {
      apply_plain(g);
    }
  } else {
    if (id == kNyanCharacter) {
      undo_nyan(g);
    } else if (is_festive_character(id)) {
      undo_festive(g);
    } else if (is_spooky_character(id)) {
      undo_spooky(g);
    }
  }
}

}  // namespace runner
