#pragma once
// A whole game in a test: the real room, objects and assets, fake outside services, a
// recording audio back end, a fixed clock and seed, in a working directory of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/game_assets.h"
#include "chunks/chunk.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "engine/data/store.h"
#include "frontend/frontend.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/room_layout.h"
#include "services/fake_services.h"

namespace zh_test {

// 2026-01-31T12:00:00Z as a date value.
inline constexpr double kTestNow = 46053.5;

class GameWorld {
 public:
  struct Config {
    std::uint64_t seed = 7;
    double now = kTestNow;
    int display_w = 540;
    int display_h = 960;
    const chunks::ChunkLibrary* library = nullptr;  // the game's library when null
    std::vector<std::string> chain;
    bool start = true;
  };

  explicit GameWorld(const std::filesystem::path& workdir) : GameWorld(workdir, Config{}) {}
  GameWorld(const std::filesystem::path& workdir, Config config)
      : workdir_(workdir), fakes_(services::make_fake_services()) {
    host_ = std::make_unique<runner::Game>(fakes_.services,
                                           config.library ? *config.library : chunks::game_library());
    host_->chain_prefix = config.chain;
    frontend::register_types(*host_);
    runner::register_types();
    room_ = std::make_unique<engine::Room>(
        runner::make_room_def(frontend::placements()),
        engine::RoomDeps{&zh_assets::game_assets(), &audio_, workdir_, host_.get()});
    room_->set_display_size(config.display_w, config.display_h);
    room_->clock().set(config.now);
    room_->rng().set_base_seed(config.seed);
    room_->fx_rng().set_base_seed(config.seed + 1);
    if (config.start) room_->start();
  }
  ~GameWorld() { room_.reset(); }

  engine::Room& room() { return *room_; }
  runner::Game& host() { return *host_; }
  services::FakeServices& fakes() { return fakes_; }
  engine::NullAudio& audio() { return audio_; }
  runner::obj_game& ctl() { return *runner::controller(*room_); }
  runner::obj_cam* cam() { return runner::carrier(*room_); }
  runner::obj_player* player() { return runner::runner_of(*room_); }
  const std::filesystem::path& workdir() const { return workdir_; }

  void frame(const engine::FrameInput& in = {}) {
    room_->run_frame(in);
    ++frames_run_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void tap() {
    engine::FrameInput in;
    in.pointer_pressed = true;
    in.pointer_held = true;
    frame(in);
    engine::FrameInput up;
    up.pointer_released = true;
    frame(up);
  }
  void key(engine::Key k, bool down) {
    engine::FrameInput in;
    (down ? in.key_pressed : in.key_released)[static_cast<std::size_t>(k)] = true;
    frame(in);
  }
  // Ends the run as a lethal touch would: the runner's last life goes.
  void kill_runner() {
    if (room_->first<runner::obj_player>()) room_->set_lives(0);
  }

  engine::ds::Map settings() { return engine::ds::load_map(workdir_ / "settingdata.dat").map; }
  engine::ds::Map characters() { return engine::ds::load_map(workdir_ / "chardata.dat").map; }

  // Where the game stands: what a test that waited in vain reports.
  std::string describe() {
    std::ostringstream o;
    o << "after " << frames_run_ << " frames";
    if (const runner::obj_game* g = runner::controller(*room_)) {
      o << ": mode " << g->screen.game_mode << ", " << g->run.distance << " m, chunk "
        << g->stream.current_level << " step " << g->stream.step << " clock " << g->stream.clock;
    }
    if (const runner::obj_player* p = player()) {
      o << "; runner at (" << p->x << ", " << p->y << ") vsp " << p->vsp << " hsp " << p->hsp << " direction "
        << p->run_direction << " in_air " << p->in_air << " wall " << p->wall;
    } else {
      o << "; no runner";
    }
    return o.str();
  }

  // Plays frames until `done()` holds, at most `limit` of them; fails with where the game
  // stands when it never does, so a test that waits for a game state cannot hang.
  template <class Done>
  ::testing::AssertionResult play_until(int limit, Done&& done,
                                        const std::string& what = "the awaited state") {
    for (int f = 0; f < limit; ++f) {
      if (done()) return ::testing::AssertionSuccess();
      frame();
    }
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no " << what << " within " << limit << " frames, " << describe();
  }

 private:
  std::filesystem::path workdir_;
  services::FakeServices fakes_;
  engine::NullAudio audio_{engine::NullAudio::Log::kept};  // tests read what was played
  std::unique_ptr<runner::Game> host_;
  std::unique_ptr<engine::Room> room_;
  long long frames_run_ = 0;
};

}  // namespace zh_test
