#pragma once
// The flat world for the death sequence, the run effects and the particle scripts: a run
// started, deaths on demand and the best distance to compare against.

#include <string>
#include <utility>

#include "runner/obj_player_die.h"
#include "runner/save_files.h"
#include "tests/support/flat_world.h"

namespace zh_test {

class DeathWorld : public FlatWorld {
  static Options configured(const std::string& character, GameWorld::Config config) {
    Options o = with(flat_chunk(), character, 10);
    o.config = std::move(config);
    return o;
  }

 public:
  explicit DeathWorld(const std::string& character = "zorbel") : FlatWorld(character) {}
  // With the seed, clock and display of `config`.
  DeathWorld(const std::string& character, GameWorld::Config config)
      : FlatWorld(configured(character, std::move(config))) {}

  // Taps to start the run (the tap also jumps), plays `frames` more and then on until the
  // runner is back on the ground.
  void run(int frames) {
    w().tap();
    w().frames(frames);
    ASSERT_TRUE(play_until(
        kMaxLandingFrames, [&] { return !runner_alive() || !runner().in_air; }, "landing"));
  }

  // The runner's last life goes now, as a lethal touch in this frame would take it.
  runner::obj_player_die& die() {
    w().kill_runner();
    runner::obj_player_die* b = body();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  runner::obj_player_die* body() { return room().first<runner::obj_player_die>(); }

  // The best distance so far, in the controller and in the settings file, so the end of
  // the run compares against it.
  void set_best(double metres) {
    runner::Game& host = w().host();
    engine::ds::Map m = runner::save::load_settings(host.game_file, room().clock().now(), room().rng());
    m.set("hi", metres);
    runner::save::store(host.saves, host.game_file, m);
    ctl().run.hi_score = metres;
  }

 private:
  static constexpr int kMaxLandingFrames = 120;
};

}  // namespace zh_test
