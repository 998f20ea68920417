// The cost of one frame of the game: the title idling over flat ground, and a run streaming
// a course of real chunks with a full screen of columns.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "assets/game_assets.h"
#include "chunks/chunk.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "engine/gfx/recording_canvas.h"
#include "frontend/frontend.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/room_layout.h"
#include "services/fake_services.h"

namespace {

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

void BM_TitleFrame(benchmark::State& state) {
  BenchGame g("title");
  for (int i = 0; i < 120; ++i) g.frame();
  for (auto _ : state) g.frame();
  state.counters["instances"] = g.room->instance_count();
  state.counters["tiles"] = g.room->tiles().count();
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// A run over the game's own chunks; the runner jumps now and then so it keeps going over
// walls. Measures the whole frame: every step, streaming, recording and tile shifts.
void BM_RunFrame(benchmark::State& state) {
  BenchGame g("run");
  engine::FrameInput tap;
  tap.pointer_pressed = true;
  g.frame(tap);
  for (int i = 0; i < 240; ++i) g.frame();
  int peak_instances = 0, peak_tiles = 0;
  long long n = 0;
  for (auto _ : state) {
    engine::FrameInput in;
    in.pointer_pressed = (++n % 45) == 0;
    g.frame(in);
    peak_instances = std::max(peak_instances, g.room->instance_count());
    peak_tiles = std::max(peak_tiles, g.room->tiles().count());
    if (!runner::runner_of(*g.room)) {
      state.PauseTiming();
      g.room->restart_room();
      g.frame();
      g.frame(tap);
      state.ResumeTiming();
    }
  }
  state.counters["peak_instances"] = peak_instances;
  state.counters["peak_tiles"] = peak_tiles;
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

// The title frame drawn through the recording canvas (draw events and text layout included).
void BM_TitleFrameDrawn(benchmark::State& state) {
  BenchGame g("title_drawn");
  engine::RecordingCanvas canvas;
  g.room->set_canvas(&canvas);
  for (int i = 0; i < 120; ++i) g.frame();
  for (auto _ : state) g.frame();
}
BENCHMARK(BM_TitleFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
