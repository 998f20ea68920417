// What a save costs the frame that asks for it: the frame in which the runner dies (the
// end-of-run save and the achievements), and one save of a settings-sized map written and
// synced on the calling thread against one queued for the writer's thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/bench_game.h"
#include "engine/data/store.h"
#include "engine/data/store_writer.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "runner/save_files.h"

namespace {

using bench::BenchGame;

// Each iteration is one death: a run is started, the runner's last life is taken, and only
// the frame in which the game notices the death and saves is timed.
void BM_DeathFrame(benchmark::State& state) {
  BenchGame g("death");
  engine::FrameInput tap;
  tap.pointer_pressed = true;
  constexpr int kFramesBeforeDeath = 90;
  constexpr int kFrameLimit = 600;
  for (auto _ : state) {
    g.room->restart_room();
    g.frame();
    g.frame(tap);
    for (int i = 0; i < kFramesBeforeDeath; ++i) g.frame();
    g.room->set_lives(0);
    bool died = false;
    for (int i = 0; i < kFrameLimit && !died; ++i) {
      const runner::obj_game* before = runner::controller(*g.room);
      const bool was_dead = before && before->run.death;
      const auto start = std::chrono::steady_clock::now();
      g.frame();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      const runner::obj_game* after = runner::controller(*g.room);
      died = !was_dead && after && after->run.death;
      if (died) state.SetIterationTime(took.count());
    }
    if (!died) {
      state.SkipWithError("the runner did not die");
      return;
    }
  }
}
// Timing only one frame in a hundred, the usual minimum time would play for minutes.
BENCHMARK(BM_DeathFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

engine::ds::Map settings_like() {
  engine::ds::Map m;
  for (const char* key : {"score", "charater", "hi", "com", "tut", "pay", "spin", "lock", "audio", "deaths",
                          "alarm", "e", "v", "d", "pt", "pd", "dn"})
    m.set(key, 46053.5);
  m.set("ds", "zh-list/1(n104,n118,n127,n140,n163)");
  return m;
}

std::filesystem::path bench_folder(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / "zh_bench" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A save written and synced before the call returns: what every save cost the frame before
// saves had a thread of their own.
void BM_SaveOnTheCallingThread(benchmark::State& state) {
  const auto dir = bench_folder("save_sync");
  engine::ds::Map m = settings_like();
  double n = 0;
  for (auto _ : state) {
    m.set("score", ++n);
    engine::ds::save_map(dir / "settingdata.dat", m);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOnTheCallingThread)->Unit(benchmark::kMicrosecond);

// The same save as the game asks for it now: queued, written behind the frame.
void BM_SaveQueued(benchmark::State& state) {
  const auto dir = bench_folder("save_queued");
  {
    engine::ds::StoreWriter writer;
    engine::ds::Map m = settings_like();
    double n = 0;
    for (auto _ : state) {
      m.set("score", ++n);
      runner::save::store(writer, dir / "settingdata.dat", m);
    }
    writer.flush();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveQueued)->Unit(benchmark::kMicrosecond);

}  // namespace
