// Particle systems in the room: updated in every frame, drawn or not; drawn at their depth
// among the tile layers and the instances; gone with the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "engine/gfx/recording_canvas.h"
#include "engine/particles/particles.h"
#include "tests/engine/text_sprites.h"

namespace {

// Built on first use and then shared, so the pointer handed to each room stays valid between
// tests.
const engine::Assets& assets() {
  static engine::Assets a = [] {
    engine::Assets x;
    x.add_sprite(test_art::sprite("body", {{"##", "##"}}, 1, 1));
    x.add_sprite(test_art::sprite("sheet_back", {{"##", "##"}}));
    x.add_sprite(test_art::sprite("sheet_solid", {{"##", "##"}}));
    return x;
  }();
  return a;
}

// A minimal instance with a sprite and no drawing code of its own, standing for the instances
// among the systems.
class t_body : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "t_particle_body";
  using Parent = engine::Instance;
  void on_create() override { sprite_index = room().assets().sprite("body"); }
};

struct ParticleRoom : ::testing::Test {
  ParticleRoom() {
    engine::register_type<t_body>();
    engine::RoomDef def;
    def.width = 200;
    def.height = 200;
    // The room receives the addresses of the audio and the assets, not copies of them.
    room = std::make_unique<engine::Room>(def, engine::RoomDeps{&assets(), &audio, ".", nullptr});
    room->start();
    room->set_canvas(&canvas);
  }

  // A system at `depth` holding one still square.
  engine::ParticleHandle system_at(int depth) {
    engine::ParticleWorld& w = room->particles();
    const auto s = w.create_system(10, 10, depth);
    engine::ParticleType t;
    t.life_min = t.life_max = 1000;
    // The red channel carries the depth for drawn() to read back: 101 becomes 229 and -10 becomes
    // 118. This works for depths from -128 to 127, the range of one byte.
    t.set_color(engine::Color::rgb(depth + 128, 0, 0));  // tells the systems apart
    const auto type = w.create_type(s, t);
    const auto em = w.create_emitter(s);
    w.burst(em, type, 1, room->fx_rng());
    return s;
  }

  // What was drawn, in order: "tile:<sheet>", "body", "particles:<depth>".
  std::vector<std::string> drawn() {
    // Turns the recorded calls into readable labels. A partial sprite draw counts as a tile, and
    // whatever is neither a tile nor the body is taken for a particle and named by its colour.
    std::vector<std::string> out;
    for (const auto& c : canvas.calls()) {
      if (c.kind == engine::DrawCall::Kind::part) {
        out.push_back("tile:" + c.sprite);
      } else if (c.sprite == "body") {
        out.push_back("body");
      } else {
        out.push_back("particles:" + std::to_string(static_cast<int>(c.color.r) - 128));
      }
    }
    return out;
  }

  // Declared before the room, which points at both the audio and the canvas: members are destroyed
  // in reverse order, so the room goes first.
  engine::NullAudio audio;
  engine::RecordingCanvas canvas{true};
  std::unique_ptr<engine::Room> room;
};

TEST_F(ParticleRoom, SystemsAreDrawnAtTheirDepthAmongTilesAndInstances) {
  room->tiles().add(*assets().sprite("sheet_back"), 0, 0, 2, 2, 0, 0, 100);
  room->tiles().add(*assets().sprite("sheet_solid"), 0, 0, 2, 2, 0, 0, 90);
  room->create<t_body>(20, 20)->depth = 0;
  // The systems are created out of depth order, so the result cannot come from the order of
  // creation.
  system_at(-10);
  system_at(0);
  system_at(95);
  system_at(101);
  system_at(90);
  room->run_frame({});
  // The ties matter here: at depth 90 the tile layer comes before the particles, and at depth 0
  // the instance does.
  EXPECT_EQ(drawn(),
            (std::vector<std::string>{"particles:101", "tile:sheet_back", "particles:95", "tile:sheet_solid",
                                      "particles:90", "body", "particles:0", "particles:-10"}));
}

TEST_F(ParticleRoom, ParticlesMoveInFramesThatAreNotDrawn) {
  engine::ParticleWorld& w = room->particles();
  const auto s = w.create_system(0, 0, 0);
  engine::ParticleType t;
  t.speed = engine::ParticleRange::exactly(3);
  const auto type = w.create_type(s, t);
  const auto em = w.create_emitter(s);
  w.burst(em, type, 1, room->fx_rng());
  room->set_draw_enabled(false);
  room->run_frame({});
  room->run_frame({});
  // Two frames at speed 3 give 6, so the updates do not depend on drawing being on.
  EXPECT_DOUBLE_EQ(w.particles(s).at(0).x, 6);
  EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(ParticleRoom, ARoomRestartFreesEverySystem) {
  system_at(0);
  system_at(5);
  room->restart_room();
  // The count is read after a frame has run, so the test asks for the systems to be gone by then,
  // not at the moment of the restart call.
  room->run_frame({});
  EXPECT_EQ(room->particles().system_count(), 0);
}

}  // namespace
