// What a player's machine spends on a frame and on starting the game: a run drawn in a real
// window, a bare SDL2 program drawing as many sprites over as many pixels from one texture
// (the floor any renderer-bound game can reach on this machine), and the time from starting
// the program to its first frame. The window benchmarks need a display (under X, or a virtual
// one: xvfb-run); SDL_RENDER_DRIVER=software measures the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/bench_game.h"
#include "engine/gfx/recording_canvas.h"
#include "engine/platform/sdl_window.h"
#include "runner/obj_player.h"

namespace {

using bench::BenchGame;

constexpr int kWindowW = 540;
constexpr int kWindowH = 960;

bool has_display() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Starts a run and keeps it going: the runner jumps every 45 frames, and a death restarts
// the room. `frame` plays one frame with the given input.
template <class Frame>
void keep_running(BenchGame& g, long long n, Frame&& frame) {
  engine::FrameInput in;
  in.pointer_pressed = n == 0 || n % 45 == 0;
  frame(in);
  if (!runner::runner_of(*g.room)) {
    g.room->restart_room();
    frame(engine::FrameInput{});
    engine::FrameInput tap;
    tap.pointer_pressed = true;
    frame(tap);
  }
}

// The sprites a run frame draws and the pixels they cover, averaged over a stretch of run.
struct FrameLoad {
  double draws = 0;
  double pixels = 0;  // in the game's view pixels
  int view_w = 1, view_h = 1;
};

FrameLoad measure_run_load() {
  BenchGame g("load");
  engine::RecordingCanvas canvas(true);
  g.room->set_canvas(&canvas);
  constexpr int kFrames = 600;
  FrameLoad load;
  for (long long n = 0; n < 240 + kFrames; ++n) {
    keep_running(g, n, [&](const engine::FrameInput& in) { g.frame(in); });
    if (n < 240) continue;
    for (const engine::DrawCall& c : canvas.calls()) {
      double w = 0, h = 0;
      switch (c.kind) {
        case engine::DrawCall::Kind::sprite:
          if (c.sprite_ptr)
            w = c.sprite_ptr->width * std::abs(c.xscale), h = c.sprite_ptr->height * std::abs(c.yscale);
          break;
        case engine::DrawCall::Kind::stretched:
          w = c.x2, h = c.y2;
          break;
        case engine::DrawCall::Kind::part:
          w = c.width * std::abs(c.xscale), h = c.height * std::abs(c.yscale);
          break;
        case engine::DrawCall::Kind::fill:
          w = std::abs(c.x2 - c.x), h = std::abs(c.y2 - c.y);
          break;
        default:
          continue;
      }
      load.draws += 1;
      load.pixels += w * h;
    }
    load.view_w = canvas.frame_width();
    load.view_h = canvas.frame_height();
  }
  load.draws /= kFrames;
  load.pixels /= kFrames;
  return load;
}

// A run of the real game in a real window, drawn and shown every frame, unpaced.
void BM_WindowRunFrame(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("no display (run under X or xvfb-run)");
    return;
  }
  std::string why;
  auto win = engine::SdlWindow::open(kWindowW, kWindowH, &why);
  if (!win) {
    state.SkipWithError(why.c_str());
    return;
  }
  BenchGame g("window_run");
  g.room->set_display_size(win->width(), win->height());
  g.room->set_canvas(&win->canvas());
  auto frame = [&](const engine::FrameInput& in) {
    engine::FrameInput polled = win->poll();
    polled.pointer_pressed = in.pointer_pressed;
    g.frame(polled);
    if (g.room->drawn_this_frame()) win->present();
  };
  long long n = 0;
  for (; n < 240; ++n) keep_running(g, n, frame);
  for (auto _ : state) keep_running(g, n++, frame);
  state.counters["accelerated"] = win->accelerated() ? 1 : 0;
}
BENCHMARK(BM_WindowRunFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

// The floor: one texture, as many sprites covering as many window pixels as a run frame
// draws, scrolling 8 pixels a frame, straight to the window's back buffer.
void BM_BareSdlFrame(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("no display (run under X or xvfb-run)");
    return;
  }
  const FrameLoad load = measure_run_load();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWindowW, kWindowH, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return;
  }
  constexpr int kSide = 64;
  SDL_Texture* tex =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  std::vector<std::uint32_t> pixels(kSide * kSide);
  for (int i = 0; i < kSide * kSide; ++i) pixels[i] = (i % 7 == 0) ? 0x00000000u : 0xff3080c0u + (i % 64);
  SDL_UpdateTexture(tex, nullptr, pixels.data(), kSide * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Window pixels per view pixel, squared, turns the view's area into the window's.
  const double scale = static_cast<double>(kWindowW) / load.view_w * kWindowH / load.view_h;
  const int draws = std::max(1, static_cast<int>(load.draws + 0.5));
  const int side = std::max(1, static_cast<int>(std::sqrt(load.pixels * scale / draws) + 0.5));
  const int columns = std::max(1, kWindowW / side + 2);
  long long n = 0;
  for (auto _ : state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
    SDL_RenderClear(renderer);
    const int shift = static_cast<int>((n++ * 8) % side);
    for (int i = 0; i < draws; ++i) {
      SDL_Rect dst{(i % columns) * side - shift, (i / columns) * side % kWindowH, side, side};
      SDL_RenderCopy(renderer, tex, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["draws"] = draws;
  state.counters["side"] = side;
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

// From starting the program to the end of its first frame (and its exit): a fresh process
// each time, so the start-up work that a process does once is counted every time.
void startup(benchmark::State& state, bool window) {
  if (window && !has_display()) {
    state.SkipWithError("no display (run under X or xvfb-run)");
    return;
  }
  const std::string dir = (std::filesystem::temp_directory_path() / "zh_bench_startup").string();
  std::filesystem::create_directories(dir);
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      if (window) {
        ::execl(ZH_GAME_BINARY, ZH_GAME_BINARY, "--frames", "1", "--workdir", dir.c_str(), nullptr);
      } else {
        ::execl(ZH_GAME_BINARY, ZH_GAME_BINARY, "--headless", "--frames", "1", "--workdir", dir.c_str(),
                nullptr);
      }
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not start and end cleanly");
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
void BM_StartupHeadless(benchmark::State& state) {
  startup(state, false);
}
void BM_StartupWindow(benchmark::State& state) {
  startup(state, true);
}
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
