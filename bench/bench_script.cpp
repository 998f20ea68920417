// The cost of finding a frame's scripted input in a long script: a frame's lookup must not
// grow with the script, or a long recorded session plays slower the longer it is.
#include <benchmark/benchmark.h>

#include <string>

#include "app/input_script.h"

namespace {

// `lines` events, a press or a release every frame.
app::Script long_script(long long lines) {
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 20);
  for (long long f = 0; f < lines; ++f)
    text += std::to_string(f) + (f % 2 ? " release 50% 50%\n" : " press 50% 50%\n");
  return app::Script(app::parse_script(text).events);
}

void BM_ScriptFrameLookup(benchmark::State& state) {
  const long long lines = state.range(0);
  const app::Script script = long_script(lines);
  long long frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(script.at(frame).size());
    frame = (frame + 7919) % lines;
  }
}
BENCHMARK(BM_ScriptFrameLookup)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kNanosecond);

}  // namespace
