// The game's memory over a long session: a million headless frames of runs over the real
// chunks, each ending in a death, a while on the results screen and a new run, as a player
// who keeps retrying would play them. The heap in use should stop growing once the first
// runs have warmed the game up.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_game.h"
#include "engine/gfx/recording_canvas.h"
#include "proof/replay.h"
#include "runner/game.h"
#include "runner/obj_player.h"

namespace {

using bench::BenchGame;

// Bytes of heap handed out and not yet freed: from the arenas, and the large blocks that
// the allocator maps on their own.
double heap_in_use() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

// Bytes of the process resident in memory.
double resident_bytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// One frame as the game program plays it: what the frame asked of the outside services is
// taken after it (the program hands it to the trace), while the audio back end is left as
// the program leaves its device's stand-in.
void play(BenchGame& g, const engine::FrameInput& in = {}) {
  g.room->run_frame(in);
  g.fakes.services.calls->take();
  g.fakes.services.haptics->take_played();
}

// Frames the results screen stays up after a death before the player retries.
constexpr int kResultsFrames = 300;
// Frames a run may last past its planned chain before the runner is made to lose its life.
constexpr int kOverrunFrames = 20'000;
constexpr long long kFrames = 1'000'000;
constexpr long long kWarmFrames = 100'000;

// Each run follows one of the chains that between them cross every seam of the library,
// pressing as the chunks' stored crossings do, so the runner streams the whole chain: some
// thousands of columns a run. Past the chain it taps every 45 frames until it dies; then the
// results screen shows for a while and the player retries into the next chain. The heap and
// RSS are read as each run starts (the room just made afresh), so that figures taken at
// different frames compare like with like: within a run the heap rises and falls by a few
// hundred kilobytes with what is on screen. The figures "_100k" are those of the first run
// started from frame 100,000 on, "_1m" those of the last run started; ZH_HEAP_LOG=N prints
// them at every Nth run start, to see where a growth begins. The services are the tests'
// stand-ins; of them only the haptics keep something for good (4 bytes an effect).
void BM_MillionFrames(benchmark::State& state) {
  std::vector<proof::ChainRun> plans;
  for (const auto& chain : proof::seam_chains()) {
    plans.push_back(proof::plan_chain(chain, proof::game_shapes()));
    if (!plans.back().ok) {
      state.SkipWithError(("a seam chain is not crossed: " + plans.back().why).c_str());
      return;
    }
  }
  if (plans.empty()) {
    state.SkipWithError("no seam chains");
    return;
  }
  const auto space = static_cast<std::size_t>(engine::Key::space);
  const char* log_every = std::getenv("ZH_HEAP_LOG");
  for (auto _ : state) {
    BenchGame g("memory");
    engine::RecordingCanvas canvas;
    g.room->set_canvas(&canvas);
    long long n = 0, runs = 0, crossed = 0, longest = 0;
    bool warm = false;
    double heap_warm = 0, rss_warm = 0, heap_end = 0, rss_end = 0;
    while (n < kFrames) {
      const proof::ChainRun& plan = plans[static_cast<std::size_t>(runs) % plans.size()];
      g.host->chain_prefix = plan.names;
      g.room->restart_room();
      play(g);
      ++n;
      heap_end = heap_in_use();
      rss_end = resident_bytes();
      if (log_every && runs % std::atoll(log_every) == 0)
        std::fprintf(stderr, "frame %lld runs %lld heap %.0f rss %.0f\n", n, runs, heap_end, rss_end);
      if (!warm && n >= kWarmFrames) {
        warm = true;
        heap_warm = heap_end;
        rss_warm = rss_end;
      }
      ++runs;
      bool held = false;
      int f = 0, dead_for = 0;
      for (; n < kFrames && dead_for < kResultsFrames; ++f, ++n) {
        engine::FrameInput in;
        if (f < static_cast<int>(plan.inputs.size())) {
          const proof::Input& i = plan.inputs[static_cast<std::size_t>(f)];
          in.key_pressed[space] = i.press;
          in.key_released[space] = i.release;
          held = (held || i.press) && !i.release;
          in.key_held[space] = held;
        } else {
          in.pointer_pressed = f % 45 == 0;
        }
        if (f > proof::kRunStartFrame && !runner::runner_of(*g.room)) ++dead_for;
        if (f == plan.end_frame && runner::runner_of(*g.room)) ++crossed;
        if (f == plan.end_frame + kOverrunFrames) g.room->set_lives(0);
        play(g, in);
      }
      longest = std::max<long long>(longest, f - dead_for);
    }
    state.counters["heap_100k"] = heap_warm;
    state.counters["heap_1m"] = heap_end;
    state.counters["heap_growth"] = heap_end - heap_warm;
    state.counters["rss_100k"] = rss_warm;
    state.counters["rss_1m"] = rss_end;
    state.counters["rss_growth"] = rss_end - rss_warm;
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["chains_crossed"] = static_cast<double>(crossed);
    state.counters["longest_run"] = static_cast<double>(longest);
  }
}
BENCHMARK(BM_MillionFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
