// How long the crossing proof takes over the chunk library: playing every stored witness
// with its events anywhere in their windows (what the test suite does for every chunk),
// and the tolerance search on a chunk that takes it a moment.
#include <benchmark/benchmark.h>

#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"
#include "proof/crossing.h"
#include "proof/replay.h"
#include "proof/tolerance.h"

namespace {

void BM_LibraryWindows(benchmark::State& state) {
  const auto& shapes = proof::game_shapes();
  struct Prepared {
    proof::SimWorld world;
    proof::Witness witness;
    chunks::ChunkNameParts parts;
    int columns;
  };
  std::vector<Prepared> all;
  for (const auto& f : chunks::library_files()) {
    auto wit = proof::stored_witness(f.name);
    auto parts = chunks::parse_name(f.name);
    if (wit && parts)
      all.push_back({proof::chunk_world(f.name, f.grid, shapes), *wit, *parts, f.grid.columns()});
  }
  for (auto _ : state) {
    int crossed = 0;
    for (const auto& p : all)
      crossed +=
          proof::play_windows(p.world, shapes, p.witness, p.parts.start, p.parts.end, p.columns).crossed;
    benchmark::DoNotOptimize(crossed);
  }
  state.counters["chunks"] = static_cast<double>(all.size());
}
BENCHMARK(BM_LibraryWindows)->Unit(benchmark::kMillisecond);

void BM_ToleranceSearch(benchmark::State& state) {
  const auto& shapes = proof::game_shapes();
  const std::string name = "level_352_352_1";
  auto file = chunks::library_file(name);
  if (!file) {
    state.SkipWithError("no chunk");
    return;
  }
  for (auto _ : state) {
    const auto t = proof::widest_tolerance(name, file->grid, shapes, proof::kRequiredTolerance,
                                           proof::kRequiredTolerance);
    benchmark::DoNotOptimize(t.found);
  }
}
BENCHMARK(BM_ToleranceSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
