#pragma once
// A whole game on flat ground for the death sequence, the run effects and the particle
// scripts: a character chosen by identifier, a run started, deaths on demand and counts of
// what the death left behind.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/recording_canvas.h"
#include "engine/particles/particles.h"
#include "runner/obj_player_die.h"
#include "runner/save_files.h"
#include "runner_fixture.h"
#include "test_chunks.h"

namespace zh_test {

class DeathWorld {
 public:
  explicit DeathWorld(const std::string& character = "zorbel", GameWorld::Config config = {})
      : lib_(library_of({make_chunk("level_480_480_1", std::vector<Column>(40, flat_column()))})) {
    config.library = &lib_;
    config.chain = {"level_480_480_1"};
    w_ = std::make_unique<GameWorld>(dir_.path(), config);
    choose(character);
    w_->frames(10);  // settle on the floor
  }

  GameWorld& w() { return *w_; }
  engine::Room& room() { return w_->room(); }
  runner::obj_game& ctl() { return w_->ctl(); }
  engine::ParticleWorld& particles() { return room().particles(); }
  engine::NullAudio& audio() { return w_->audio(); }

  // Makes `id` the character in use from now on.
  void choose(const std::string& id) {
    runner::obj_game& g = ctl();
    const auto it = std::find(g.chars.c.begin(), g.chars.c.end(), id);
    ASSERT_NE(it, g.chars.c.end()) << id;
    g.chars.selected = static_cast<int>(it - g.chars.c.begin());
  }

  // Taps to start the run (the tap also jumps), plays `frames` more and then on until the
  // runner is back on the ground.
  void run(int frames) {
    w_->tap();
    w_->frames(frames);
    for (int f = 0; f < kMaxLandingFrames && w_->player() && w_->player()->in_air == 1; ++f) w_->frame();
  }

  // The runner's last life goes now, as a lethal touch in this frame would take it.
  runner::obj_player_die& die() {
    w_->kill_runner();
    runner::obj_player_die* body = room().first<runner::obj_player_die>();
    EXPECT_NE(body, nullptr);
    return *body;
  }
  runner::obj_player_die* body() { return room().first<runner::obj_player_die>(); }

  int count(const char* type_name) {
    const auto t = engine::TypeRegistry::get().find(type_name);
    return t ? room().count(*t) : 0;
  }
  engine::Instance* first(const char* type_name) {
    const auto t = engine::TypeRegistry::get().find(type_name);
    return t ? room().first(*t) : nullptr;
  }

  // The best distance so far, in the controller and in the settings file, so the end of
  // the run compares against it.
  void set_best(double metres) {
    runner::Game& host = w_->host();
    engine::ds::Map m = runner::save::load_settings(host.game_file, room().clock().now(), room().rng());
    m.set("hi", metres);
    runner::save::store(host.game_file, m);
    ctl().run.hi_score = metres;
  }

  // How often the sound was asked for since the start.
  int plays(const std::string& name) {
    return static_cast<int>(std::count_if(audio().log().begin(), audio().log().end(),
                                          [&](const engine::NullAudio::Play& p) { return p.name == name; }));
  }

  // Records what the following frames draw.
  engine::RecordingCanvas& record() {
    canvas_.set_recording(true);
    room().set_canvas(&canvas_);
    return canvas_;
  }

 private:
  static constexpr int kMaxLandingFrames = 120;
  TempDir dir_;
  chunks::ChunkLibrary lib_;
  std::unique_ptr<GameWorld> w_;
  engine::RecordingCanvas canvas_;
};

}  // namespace zh_test
