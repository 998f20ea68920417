// The characters' run effects: the spooky and festive worlds, the space cat's night, and
// the plain run of everyone else; applied from the first running frame, undone at death.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "death_world.h"
#include "runner/backgrounds.h"
#include "runner/charater_effects.h"
#include "runner/init_audio.h"
#include "runner/obj_player.h"
#include "runner/particle_scripts.h"
#include "runner/terrain/tiling.h"

namespace {

using runner::Look;
using zh_test::DeathWorld;

// Each test starts a world for one character, lets it run or leaves it on the title, and compares
// background layers, ground tiles, sound slots and particle systems with the look that character
// should have. The helpers read layers and tile sheets back from the room. Effects are applied in
// a running frame and undone in the frame after `die`, so tests of the undoing step once more
// before they look. Handles of particle systems are taken while the run lasts, to ask afterwards
// whether those same systems are gone.
const engine::Sprite* image(DeathWorld& d, int layer) {
  return d.room().backgrounds().layer[static_cast<std::size_t>(layer)].image;
}
bool shown(DeathWorld& d, int layer) {
  return d.room().backgrounds().layer[static_cast<std::size_t>(layer)].visible;
}

// Every layer 3 to 7 in its normal look, and the room's own colour.
void expect_normal_look(DeathWorld& d) {
  for (int l = 3; l <= 7; ++l) {
    EXPECT_EQ(image(d, l), runner::layer_image(d.room(), Look::normal, l)) << l;
    EXPECT_TRUE(shown(d, l)) << l;
  }
  EXPECT_EQ(d.room().backgrounds().color, engine::Color::from_bgr(d.ctl().effects.bgc));
}

// Whether the theme's walk meets the tile: the walk looks at the middle of every 32-pixel
// column of the room, every 32 px down from its top, and finds the tile covering the point.
bool walked(DeathWorld& d, const engine::Tile& t) {
  // The size on screen is the sheet's part times its scale, and the right and bottom edges are
  // left out. A tile at x 32, 8 wide at scale 4, covers 32 up to but not including 64, and the
  // column middle at 48 meets it.
  const double right = t.x + t.width * t.xscale, bottom = t.y + t.height * t.yscale;
  for (double x = 16; x < d.room().width(); x += 32)
    for (double y = 0; y < d.room().height(); y += 32)
      if (x >= t.x && x < right && y >= t.y && y < bottom) return true;
  return false;
}

// The sheet names of every tile of a layer that the walk meets.
std::multiset<std::string> sheets(DeathWorld& d, int depth) {
  // A multiset keeps repeated names, so counting its entries counts tiles and not distinct sheets.
  // A tile without a sheet goes in as an empty name.
  std::multiset<std::string> out;
  d.room().tiles().each(depth, [&](const engine::Tile& t) {
    if (walked(d, t)) out.insert(t.sheet ? t.sheet->name : "");
  });
  return out;
}

int spooky_tiles(DeathWorld& d) {
  int n = 0;
  for (int depth : {runner::kBackFillDepth, runner::kSolidFillDepth, runner::kLiquidDepth})
    for (const std::string& s : sheets(d, depth)) n += s.ends_with("_spooky") ? 1 : 0;
  return n;
}

TEST(RunEffects, TheNormalLookIsSetAtEveryRoomStart) {
  DeathWorld d;
  expect_normal_look(d);
  // The helper only ties the colour to the controller's own value; this pins that value to the
  // sky's.
  EXPECT_EQ(d.room().backgrounds().color, runner::kSkyColour);
  for (int l = 3; l <= 7; ++l) {
    ASSERT_NE(image(d, l), nullptr) << l;
    EXPECT_EQ(image(d, l)->name, "bg_normal_" + std::to_string(l));
    EXPECT_EQ(d.room().backgrounds().layer[static_cast<std::size_t>(l)].xscale, 4);
  }
  EXPECT_FALSE(shown(d, 1));
  EXPECT_FALSE(shown(d, 2));
}

TEST(RunEffects, AnOrdinaryCharacterRunsWithTheDefaultSoundsAndNoMusic) {
  DeathWorld d("taco");
  d.ctl().sounds.audio[runner::sound_music] = d.room().assets().sound(runner::kNyanMusic);
  d.ctl().sounds.audio[runner::sound_jump] = nullptr;
  d.run(30);
  for (int slot = 0; slot <= 6; ++slot) {
    ASSERT_NE(d.ctl().sounds.audio[static_cast<std::size_t>(slot)], nullptr) << slot;
    EXPECT_EQ(d.ctl().sounds.audio[static_cast<std::size_t>(slot)]->name,
              runner::kSlotDefaults[static_cast<std::size_t>(slot)]);
  }
  for (int slot = 7; slot <= 9; ++slot)
    EXPECT_EQ(d.ctl().sounds.audio[static_cast<std::size_t>(slot)], nullptr) << slot;
  EXPECT_EQ(d.plays(std::string(runner::kNyanMusic)), 0);
  expect_normal_look(d);
  EXPECT_EQ(d.particles().system_count(), 0);
}

TEST(RunEffects, TheTitleShowsTheNormalLookWhateverTheCharacter) {
  for (const char* id : {"skull", "pudding", "nyan"}) {
    DeathWorld d(id);
    d.w().frames(30);
    expect_normal_look(d);
    EXPECT_FALSE(d.ctl().effects.spook) << id;
    EXPECT_FALSE(d.ctl().effects.chis) << id;
    EXPECT_EQ(d.particles().system_count(), 0) << id;
  }
}

TEST(RunEffects, ASpookyRunTurnsTheGroundAndLayersSpookyFromItsFirstFrame) {
  DeathWorld d("skull");
  ASSERT_GT(sheets(d, runner::kSolidFillDepth).size(), 0u);
  ASSERT_EQ(spooky_tiles(d), 0);
  d.w().tap();  // the tap starts the run; its effects come with the next frame
  EXPECT_TRUE(d.ctl().effects.spook);
  for (int l = 3; l <= 7; ++l) EXPECT_EQ(image(d, l), runner::layer_image(d.room(), Look::spooky, l)) << l;
  EXPECT_EQ(d.room().backgrounds().color, runner::kSpookyColour);
  for (const std::string& s : sheets(d, runner::kSolidFillDepth)) {
    const bool pair = s.starts_with("tiles_stone_solid") || s.starts_with("tiles_dirt_solid");
    if (pair && d.room().assets().has_sprite(s.substr(0, s.find("_spooky")) + "_spooky")) {
      EXPECT_TRUE(s.ends_with("_spooky")) << s;
    }
  }
  EXPECT_GT(spooky_tiles(d), 0);
}

TEST(RunEffects, TheSpookyTileWalkHappensOncePerRoom) {
  DeathWorld d("pumpkin");
  d.w().tap();
  // A normal solid-fill tile laid behind the switch keeps its sheet in later frames.
  const engine::Sprite* normal = d.room().assets().sprite("tiles_dirt_solid");
  ASSERT_NE(normal, nullptr);
  const engine::TileId t = d.room().tiles().add(*normal, 0, 0, 8, 8, 600, 900, runner::kSolidFillDepth);
  d.w().frames(5);
  ASSERT_TRUE(d.room().tiles().exists(t));
  EXPECT_EQ(d.room().tiles().get(t)->sheet, normal);
}

// Every tile of the fill layers that shows in the room, down to the lowest one: the walk's
// reach is not taken for granted.
std::vector<engine::Tile> shown_fill_tiles(DeathWorld& d) {
  std::vector<engine::Tile> out;
  for (int depth : {runner::kBackFillDepth, runner::kSolidFillDepth, runner::kLiquidDepth})
    d.room().tiles().each(depth, [&](const engine::Tile& t) {
      if (t.x + t.width * t.xscale > 0 && t.x < d.room().width()) out.push_back(t);
    });
  return out;
}

TEST(RunEffects, TheSpookyLookReachesEveryShownFillTileAndLeavesItAgain) {
  DeathWorld d("ghost");
  // The fills go down past the room's bottom edge, one row further than the room.
  double lowest = 0;
  for (const engine::Tile& t : shown_fill_tiles(d)) lowest = std::max(lowest, t.y);
  ASSERT_GT(lowest + 32, d.room().height());
  d.w().tap();  // the first running frame scrolls half a cell: a column of tiles is cut by the left edge
  for (const engine::Tile& t : shown_fill_tiles(d)) {
    const std::string name = t.sheet ? t.sheet->name : "";
    const bool start_pair = name == "tiles_stone_solid" || name == "tiles_dirt_solid";
    EXPECT_FALSE(start_pair && d.room().assets().has_sprite(name + "_spooky"))
        << name << " at " << t.x << ", " << t.y;
  }
  d.w().frames(80);  // the run lays fills of its own in the spooky sheets
  d.die();
  d.w().frame();
  for (const engine::Tile& t : shown_fill_tiles(d)) {
    const std::string name = t.sheet ? t.sheet->name : "";
    EXPECT_FALSE(name.ends_with("_spooky"))
        << name << " at " << t.x << ", " << t.y << " stays spooky after the run";
  }
}

TEST(RunEffects, TheEndOfASpookyRunTurnsEveryTileAndLayerBack) {
  DeathWorld d("zombie");
  d.run(80);  // long enough for the run to lay fills of its own in the spooky sheets
  ASSERT_GT(spooky_tiles(d), 0);
  d.die();
  d.w().frame();  // the controller's hand-off undoes the effects
  EXPECT_FALSE(d.ctl().effects.spook);
  EXPECT_EQ(spooky_tiles(d), 0);
  expect_normal_look(d);
}

TEST(RunEffects, AFestiveRunSnowsBehindTheFillAndGoesBackToNormalAtTheEnd) {
  DeathWorld d("ginger");
  d.w().tap();
  EXPECT_TRUE(d.ctl().effects.chis);
  EXPECT_TRUE(d.ctl().effects.fire_p);
  EXPECT_FALSE(shown(d, 3));
  for (int l = 4; l <= 7; ++l) EXPECT_EQ(image(d, l), runner::layer_image(d.room(), Look::festive, l)) << l;
  EXPECT_EQ(d.room().backgrounds().color, runner::kNightColour);
  const engine::ParticleHandle snow = d.particles().owner(d.ctl().effects.emitter1);
  ASSERT_TRUE(d.particles().system_exists(snow));
  EXPECT_EQ(d.particles().system(snow)->depth, 101);
  EXPECT_EQ(d.particles().particle_count(snow), 1);
  d.w().frames(9);
  EXPECT_EQ(d.particles().particle_count(snow), 10);
  EXPECT_EQ(d.particles().system_count(), 1) << "one system a room, placed every frame";
  // The flakes fall over twice the room's width, riding with the world.
  const engine::EmitterRegion* r = d.particles().region(d.ctl().effects.emitter1);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->xmin, -d.ctl().effects.part_pos);
  EXPECT_DOUBLE_EQ(r->xmax, 2.0 * d.room().width() - d.ctl().effects.part_pos);
  EXPECT_EQ(r->distribution, engine::EmitterDistribution::gaussian);
  EXPECT_DOUBLE_EQ(d.particles().system(snow)->x, d.ctl().effects.part_pos);
  // Drawn behind the back fill (depth 100).
  engine::RecordingCanvas& canvas = d.record();
  d.w().frame();
  int first_flake = -1, first_back_fill = -1;
  const auto& calls = canvas.calls();
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    const auto& c = calls[static_cast<std::size_t>(i)];
    if (first_flake < 0 && c.sprite == "pt_square") first_flake = i;
    if (first_back_fill < 0 && c.kind == engine::DrawCall::Kind::part &&
        c.sprite.find("_back") != std::string::npos)
      first_back_fill = i;
  }
  ASSERT_GE(first_flake, 0);
  if (first_back_fill >= 0) {
    EXPECT_LT(first_flake, first_back_fill);
  }
  d.die();
  d.w().frame();
  EXPECT_FALSE(d.ctl().effects.chis);
  EXPECT_FALSE(d.particles().system_exists(snow));
  expect_normal_look(d);
}

TEST(RunEffects, TheSpaceCatPlaysItsMusicLoopingUnderANightSky) {
  DeathWorld d("nyan");
  d.run(3);
  ASSERT_NE(d.ctl().sounds.audio[runner::sound_music], nullptr);
  EXPECT_EQ(d.ctl().sounds.audio[runner::sound_music]->name, runner::kNyanMusic);
  const auto& log = d.audio().log();
  const auto music =
      std::find_if(log.begin(), log.end(), [](const auto& p) { return p.name == runner::kNyanMusic; });
  ASSERT_NE(music, log.end());
  EXPECT_TRUE(music->loop);
  EXPECT_EQ(music->priority, 1);
  EXPECT_EQ(d.plays(std::string(runner::kNyanMusic)), 1) << "started once, then it loops";
  EXPECT_FALSE(shown(d, 3));
  EXPECT_EQ(image(d, 4), runner::layer_image(d.room(), Look::nyan, 4));
  for (int l = 5; l <= 7; ++l) EXPECT_EQ(image(d, l), runner::layer_image(d.room(), Look::normal, l)) << l;
  EXPECT_EQ(d.room().backgrounds().color, runner::kNightColour);
  EXPECT_EQ(d.ctl().sounds.audio[runner::sound_jump]->name, "sound_jump") << "no other slot changes";
}

TEST(RunEffects, TheSpaceCatsTrailIsLeftWhereTheRunnerWasAndDriftsWithTheWorld) {
  DeathWorld d("nyan");
  d.run(20);
  const runner::obj_player& p = *d.w().player();
  const engine::ParticleHandle sys = d.particles().owner(d.ctl().effects.emitter2);
  ASSERT_TRUE(d.particles().system_exists(sys));
  EXPECT_EQ(d.particles().system(sys)->depth, 1);
  std::vector<engine::ParticleView> trail;
  for (const auto& v : d.particles().particles(sys))
    if (v.type == d.ctl().effects.particle2) trail.push_back(v);
  ASSERT_GE(trail.size(), 5u);
  // The newest slice lies at the runner; each older one one frame's scroll further back.
  const double scroll = 8;
  for (std::size_t k = 0; k < 5; ++k) {
    const auto& slice = trail[trail.size() - 1 - k];
    EXPECT_NEAR(slice.x, p.x - scroll * static_cast<double>(k), 1e-6) << k;
  }
  EXPECT_NEAR(trail.back().y, p.y, 1e-6);
  // The twinkles spread over the whole room.
  const engine::EmitterRegion* r = d.particles().region(d.ctl().effects.emitter1);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->xmin + d.particles().system(sys)->x, 0);
  EXPECT_DOUBLE_EQ(r->xmax + d.particles().system(sys)->x, d.room().width());
  EXPECT_DOUBLE_EQ(r->ymax, d.room().height());
}

TEST(RunEffects, TheSpaceCatsNightEndsWithTheRun) {
  DeathWorld d("nyan");
  d.run(20);
  const engine::ParticleHandle sys = d.particles().owner(d.ctl().effects.emitter1);
  d.die();
  d.w().frame();
  EXPECT_FALSE(d.particles().system_exists(sys));
  EXPECT_TRUE(shown(d, 3));
  expect_normal_look(d);
  // Slot 8 keeps the music, which stopped and does not start again.
  EXPECT_EQ(d.ctl().sounds.audio[runner::sound_music]->name, runner::kNyanMusic);
  EXPECT_FALSE(d.audio().is_playing(*d.ctl().sounds.audio[runner::sound_music]));
  d.w().frames(30);
  EXPECT_EQ(d.plays(std::string(runner::kNyanMusic)), 1);
}

TEST(RunEffects, ARunEffectSystemLeftByARoomRestartIsGoneWithTheRoom) {
  DeathWorld d("carrot");
  d.run(5);
  // The system must exist before the restart. Nobody dies in this test, so the undoing at the end
  // of a run is not what removes it.
  ASSERT_EQ(d.particles().system_count(), 1);
  d.room().restart_room();
  d.w().frame();
  EXPECT_EQ(d.particles().system_count(), 0);
}

TEST(RunEffects, TheVideosCoinBurstDoesNotDisturbTheRunEffects) {
  DeathWorld d("nyan");
  d.run(5);
  const engine::ParticleHandle sys = d.particles().owner(d.ctl().effects.emitter1);
  engine::ds::Map answer;
  answer.set("id", 101);
  answer.set("currname", "coins");
  answer.set("curramount", 20);
  d.room().post_async(answer);
  d.w().frame();
  ASSERT_TRUE(d.particles().system_exists(d.ctl().video.Sname));
  EXPECT_NE(d.ctl().video.Sname, sys);
  d.die();
  d.w().frame();
  EXPECT_FALSE(d.particles().system_exists(sys));
  EXPECT_TRUE(d.particles().system_exists(d.ctl().video.Sname)) << "the coins fly on";
}

}  // namespace
