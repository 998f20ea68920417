#pragma once
// The results screen of a death with a prize reel opened on it, and what it takes to stop
// the reel and wait for its prize.

#include <algorithm>
#include <string>

#include "frontend/reel/obj_pig_slot.h"
#include "frontend/reel/obj_spin2win.h"
#include "frontend/reel/reel_buttons.h"
#include "tests/frontend/results_world.h"

namespace zh_test {

class ReelWorld : public ResultsWorld {
 public:
  // Frames any wait below may take at most.
  static constexpr int kMaxWait = 2000;

  // `locked` characters still to win (the default always owned, the roster's last ones
  // locked), "spin" at `spins` in the settings file, and the coins.
  explicit ReelWorld(int locked = -1, int spins = 0, double coins = 300, std::uint64_t seed = 7)
      : ResultsWorld("zorbel", config_of(seed)) {
    runner::Game& host = w().host();
    const int n = ctl().chars.c_length;
    if (locked >= 0) {
      engine::ds::Map cha = runner::save::load_characters(host.char_file);
      for (int i = 1; i < n; ++i) cha.set(ctl().chars.c[static_cast<std::size_t>(i)], i < n - locked ? 1 : 0);
      runner::save::store(host.saves, host.char_file, cha);
    }
    engine::ds::Map sett = runner::save::load_settings(host.game_file, room().clock().now(), room().rng());
    sett.set("spin", spins);
    runner::save::store(host.saves, host.game_file, sett);
    to_results();
    choose({.coins = coins, .pass_count = 0});
    EXPECT_EQ(win().m, frontend::offer_spin);
    tap(win());
  }
  static GameWorld::Config config_of(std::uint64_t seed) {
    GameWorld::Config c;
    c.seed = seed;
    return c;
  }

  frontend::obj_spin2win& reel() {
    auto* r = room().first<frontend::obj_spin2win>();
    EXPECT_NE(r, nullptr);
    return *r;
  }
  frontend::obj_stop* stop() { return room().first<frontend::obj_stop>(); }
  int piggies() {
    const auto& l = reel().c_l;
    return static_cast<int>(std::count(l.begin(), l.end(), std::string(frontend::kPiggyEntry)));
  }
  // Waits until the stop button is armed, then releases a touch anywhere.
  void stop_reel() {
    for (int f = 0; f < kMaxWait && !(stop() && stop()->c == 1); ++f) w().frame();
    ASSERT_TRUE(stop() && stop()->c == 1);
    engine::FrameInput up;
    up.pointer_released = true;
    w().frame(up);
  }
  // Plays on until the prize is settled.
  void await_prize() {
    for (int f = 0; f < kMaxWait && !reel().holding_result(); ++f) w().frame();
    ASSERT_TRUE(reel().holding_result());
  }
  // Flips the pig of a piggy prize and waits until it has gone.
  void pour_pig() {
    frontend::obj_new_cha* centre = room().first<frontend::obj_new_cha>();
    ASSERT_NE(centre, nullptr);
    for (int f = 0; f < kMaxWait && centre->c == 0; ++f) w().frame();
    tap(*centre);
    ASSERT_EQ(room().count<frontend::obj_pig_slot>(), 1);
    for (int f = 0; f < kMaxWait && room().count<frontend::obj_pig_slot>() > 0; ++f) w().frame();
    ASSERT_EQ(room().count<frontend::obj_pig_slot>(), 0);
  }
};

}  // namespace zh_test
