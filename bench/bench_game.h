#pragma once
#include <filesystem>
#include <memory>

#include "assets/game_assets.h"
#include "chunks/chunk.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "frontend/frontend.h"
#include "runner/game.h"
#include "runner/room_layout.h"
#include "services/fake_services.h"

namespace bench {

// A game as the benchmarks play it: the real controller, chunks and assets over fake
// services and silent audio, saving into a folder of its own.
struct BenchGame {
  std::filesystem::path dir;
  services::FakeServices fakes = services::make_fake_services();
  engine::NullAudio audio;
  std::unique_ptr<runner::Game> host;
  std::unique_ptr<engine::Room> room;
  explicit BenchGame(const char* name) {
    dir = std::filesystem::temp_directory_path() / "zh_bench" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    host = std::make_unique<runner::Game>(fakes.services, chunks::game_library());
    frontend::register_types(*host);
    runner::register_types();
    room =
        std::make_unique<engine::Room>(runner::make_room_def(frontend::placements()),
                                       engine::RoomDeps{&zh_assets::game_assets(), &audio, dir, host.get()});
    room->clock().set(46053.5);
    room->rng().set_base_seed(1);
    room->start();
  }
  ~BenchGame() {
    room.reset();
    host.reset();  // its saves land before the folder goes
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void frame(const engine::FrameInput& in = {}) {
    room->run_frame(in);
    audio.clear_log();
    fakes.services.calls->take();
    fakes.services.haptics->take_played();
  }
};

}  // namespace bench
