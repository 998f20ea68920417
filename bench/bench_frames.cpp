// The cost of one frame of the game: the title idling over flat ground, a run streaming a
// course of real chunks with a full screen of columns, and the front end's busiest frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "bench/bench_game.h"
#include "engine/core/room.h"
#include "engine/gfx/recording_canvas.h"
#include "frontend/frontend.h"
#include "frontend/overlay/obj_update.h"
#include "frontend/picker/obj_swipe_item.h"
#include "frontend/reel/obj_spin2win.h"
#include "frontend/results/obj_win.h"
#include "frontend/title/btn_charater.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace {

using bench::BenchGame;

// CPU time of the calling thread.
double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_TitleFrame(benchmark::State& state) {
  BenchGame g("title");
  for (int i = 0; i < 120; ++i) g.frame();
  for (auto _ : state) g.frame();
  state.counters["instances"] = g.room->instance_count();
  state.counters["tiles"] = g.room->tiles().count();
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// A run over the game's own chunks, drawn through the recording canvas; the runner jumps
// now and then so it keeps going over walls. Measures the whole frame: every step,
// streaming, recording, tile shifts and the draw events. Frames in which the runner dies
// (and saves the progress) and the results screen after them are left out of the figure.
void BM_RunFrame(benchmark::State& state) {
  BenchGame g("run");
  engine::RecordingCanvas canvas;
  g.room->set_canvas(&canvas);
  engine::FrameInput tap;
  tap.pointer_pressed = true;
  g.frame(tap);
  for (int i = 0; i < 240; ++i) g.frame();
  int peak_instances = 0, peak_tiles = 0;
  long long n = 0, timed = 0;
  double cpu_seconds = 0;
  for (auto _ : state) {
    engine::FrameInput in;
    in.pointer_pressed = (++n % 45) == 0;
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_seconds();
    g.frame(in);
    const double cpu_took = thread_cpu_seconds() - cpu_start;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    peak_instances = std::max(peak_instances, g.room->instance_count());
    peak_tiles = std::max(peak_tiles, g.room->tiles().count());
    if (!runner::runner_of(*g.room)) {
      state.SetIterationTime(0);
      g.room->restart_room();
      g.frame();
      g.frame(tap);
      continue;
    }
    state.SetIterationTime(took.count());
    cpu_seconds += cpu_took;
    ++timed;
  }
  // The frame's own CPU time, which a machine busy with other work does not stretch.
  state.counters["cpu_us"] = timed > 0 ? cpu_seconds / static_cast<double>(timed) * 1e6 : 0;
  state.counters["peak_instances"] = peak_instances;
  state.counters["peak_tiles"] = peak_tiles;
}
BENCHMARK(BM_RunFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

namespace {

// The picker open over the idling title: forty items scaled every frame and drawn through
// the recording canvas, the row dragged back and forth so the scales keep changing.
void BM_PickerFrame(benchmark::State& state) {
  BenchGame g("picker");
  engine::RecordingCanvas canvas;
  g.room->set_canvas(&canvas);
  for (int i = 0; i < 120; ++i) g.frame();
  const auto* chars = g.room->first<frontend::btn_charater>();
  if (!chars) {
    state.SkipWithError("no characters button on the title");
    return;
  }
  const engine::View& v = g.room->view(1);
  auto at = [&](double rx, double ry) {
    engine::FrameInput in;
    in.pointer_x = (rx - v.x) * g.room->display_width() / v.w;
    in.pointer_y = (ry - v.y) * g.room->display_height() / v.h;
    return in;
  };
  engine::FrameInput press = at(chars->x, chars->y);
  press.pointer_pressed = press.pointer_held = true;
  g.frame(press);
  engine::FrameInput up = press;
  up.pointer_pressed = false;
  up.pointer_held = false;
  up.pointer_released = true;
  g.frame(up);
  for (int i = 0; i < 10; ++i) g.frame();
  if (g.room->count<frontend::obj_swipe_item>() != 40) {
    state.SkipWithError("the picker did not open with its forty items");
    return;
  }
  const double row_y = runner::runner_of(*g.room)->y;
  long long n = 0;
  for (auto _ : state) {
    const long long phase = n++ % 120;
    engine::FrameInput in = at(v.x + 100 + (phase < 60 ? phase * 3 : (120 - phase) * 3), row_y);
    in.pointer_pressed = phase == 0;
    in.pointer_held = phase < 100;
    in.pointer_released = phase == 100;
    g.frame(in);
  }
  state.counters["items"] = g.room->count<frontend::obj_swipe_item>();
}
BENCHMARK(BM_PickerFrame)->Unit(benchmark::kMicrosecond);

// The title drawn through the recording canvas with the toast banner in and its text laid
// out every frame.
void BM_TitleToastFrame(benchmark::State& state) {
  BenchGame g("title_toast");
  engine::RecordingCanvas canvas;
  g.room->set_canvas(&canvas);
  for (int i = 0; i < 120; ++i) g.frame();
  auto* toast = g.room->first<frontend::obj_update>();
  if (!toast) {
    state.SkipWithError("no toast banner");
    return;
  }
  toast->added = 20;
  for (auto _ : state) {
    // Coins keep coming, so the bubble stays in.
    toast->pa = 0;
    toast->time_a = 0;
    g.frame();
  }
  state.counters["toast_in"] = toast->showing() ? 1 : 0;
}
BENCHMARK(BM_TitleToastFrame)->Unit(benchmark::kMicrosecond);

// A run that ends: the death body, the ghost and the whole results row with its reward
// button choosing and drawing its offer, through the recording canvas.
bool to_results(BenchGame& g) {
  engine::FrameInput tap;
  tap.pointer_pressed = true;
  g.frame(tap);
  for (int i = 0; i < 60; ++i) g.frame();
  g.room->set_lives(0);
  for (int i = 0; i < 150; ++i) g.frame();
  return g.room->first<frontend::obj_win>() != nullptr;
}

void BM_ResultsFrame(benchmark::State& state) {
  BenchGame g("results");
  engine::RecordingCanvas canvas;
  g.room->set_canvas(&canvas);
  if (!to_results(g)) {
    state.SkipWithError("no results screen");
    return;
  }
  for (auto _ : state) g.frame();
  state.counters["instances"] = g.room->instance_count();
}
BENCHMARK(BM_ResultsFrame)->Unit(benchmark::kMicrosecond);

// The prize reel stepping freely through every locked character and its piggies, its
// silhouettes drawn each frame, the stop button risen and waiting.
void BM_ReelSpinFrame(benchmark::State& state) {
  BenchGame g("reel");
  engine::RecordingCanvas canvas;
  g.room->set_canvas(&canvas);
  if (!to_results(g)) {
    state.SkipWithError("no results screen");
    return;
  }
  runner::obj_game* ctl = runner::controller(*g.room);
  ctl->screen.game_mode = runner::mode_spin;
  g.room->create<frontend::obj_spin2win>(0, 0);
  for (int i = 0; i < 120; ++i) g.frame();
  for (auto _ : state) g.frame();
  state.counters["entries"] = static_cast<double>(g.room->first<frontend::obj_spin2win>()->c_l.size());
}
BENCHMARK(BM_ReelSpinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
