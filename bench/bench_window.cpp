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

// The sprites a run frame draws and the pixels they cover, averaged over a stretch of run:
// those the canvas copies unblended (opaque pictures and parts of sheets, drawn upright and
// unfaded) apart from those it blends.
struct FrameLoad {
  double opaque_draws = 0, blended_draws = 0;
  double opaque_pixels = 0, blended_pixels = 0;  // in the game's view pixels
  int view_w = 1, view_h = 1;
};

// Whether every pixel of the area of frame `frame` of `s` is opaque.
bool opaque_area(const engine::Sprite& s, int frame, int left, int top, int w, int h) {
  if (s.frames.empty()) return false;
  const engine::Image& img = s.frames[static_cast<std::size_t>(frame) % s.frames.size()];
  for (int y = std::max(top, 0); y < std::min(top + h, img.height); ++y)
    for (int x = std::max(left, 0); x < std::min(left + w, img.width); ++x)
      if ((img.at(x, y) >> 24) != 0xFF) return false;
  return true;
}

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
      bool opaque = false;
      const bool plain = c.alpha >= 1 && c.blend == engine::Blend::normal && c.angle == 0;
      switch (c.kind) {
        case engine::DrawCall::Kind::sprite:
          if (c.sprite_ptr) {
            w = c.sprite_ptr->width * std::abs(c.xscale), h = c.sprite_ptr->height * std::abs(c.yscale);
            opaque =
                plain && opaque_area(*c.sprite_ptr, c.frame, 0, 0, c.sprite_ptr->width, c.sprite_ptr->height);
          }
          break;
        case engine::DrawCall::Kind::stretched:
          w = c.x2, h = c.y2;
          if (c.sprite_ptr)
            opaque =
                plain && opaque_area(*c.sprite_ptr, c.frame, 0, 0, c.sprite_ptr->width, c.sprite_ptr->height);
          break;
        case engine::DrawCall::Kind::part:
          w = c.width * std::abs(c.xscale), h = c.height * std::abs(c.yscale);
          opaque = plain && c.sprite_ptr && opaque_area(*c.sprite_ptr, 0, c.left, c.top, c.width, c.height);
          break;
        case engine::DrawCall::Kind::fill:
          w = std::abs(c.x2 - c.x), h = std::abs(c.y2 - c.y);
          break;
        default:
          continue;
      }
      (opaque ? load.opaque_draws : load.blended_draws) += 1;
      (opaque ? load.opaque_pixels : load.blended_pixels) += w * h;
    }
    load.view_w = canvas.frame_width();
    load.view_h = canvas.frame_height();
  }
  load.opaque_draws /= kFrames;
  load.blended_draws /= kFrames;
  load.opaque_pixels /= kFrames;
  load.blended_pixels /= kFrames;
  return load;
}

// A run of the real game in a real window of w x h, drawn and shown every frame, unpaced.
// The default window is stretched from the frame texture; a 500 x 889 window is exactly the
// frame's size and is drawn into straight, unless `kept` keeps every frame in the texture.
void BM_WindowRunFrame(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("no display (run under X or xvfb-run)");
    return;
  }
  std::string why;
  auto win =
      engine::SdlWindow::open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), &why);
  if (!win) {
    state.SkipWithError(why.c_str());
    return;
  }
  BenchGame g("window_run");
  g.room->set_display_size(win->width(), win->height());
  g.room->set_canvas(&win->canvas());
  win->canvas().set_frames_kept(state.range(2) != 0);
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
  state.SetLabel(win->renderer_name());
}
BENCHMARK(BM_WindowRunFrame)
    ->ArgNames({"w", "h", "kept"})
    ->Args({540, 960, 0})
    ->Args({500, 889, 0})
    ->Args({500, 889, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// The floor: one texture, as many sprites covering as many window pixels as a run frame
// draws, scrolling 8 pixels a frame, straight to the window's back buffer. As in the game,
// the sprites that are opaque (most of the scenery) are copied unblended, first, and the
// rest blended over them.
void BM_BareSdlFrame(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("no display (run under X or xvfb-run)");
    return;
  }
  const int window_w = static_cast<int>(state.range(0));
  const int window_h = static_cast<int>(state.range(1));
  const FrameLoad load = measure_run_load();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, window_w, window_h, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) state.SetLabel(info.name);
  // One texture: an opaque square on the left, one with see-through pixels on the right.
  constexpr int kSide = 64;
  SDL_Texture* tex =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2 * kSide, kSide);
  std::vector<std::uint32_t> pixels(2 * kSide * kSide);
  for (int i = 0; i < 2 * kSide * kSide; ++i) {
    const bool see_through = i % (2 * kSide) >= kSide && i % 7 == 0;
    pixels[static_cast<std::size_t>(i)] = see_through ? 0x00000000u : 0xff3080c0u + (i % 64);
  }
  SDL_UpdateTexture(tex, nullptr, pixels.data(), 2 * kSide * 4);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  // Window pixels per view pixel, squared, turns the view's area into the window's.
  const double scale = static_cast<double>(window_w) / load.view_w * window_h / load.view_h;
  struct Batch {
    int draws = 0, side = 1, columns = 1;
    SDL_Rect src{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  };
  auto batch = [&](double draws, double covered, int src_x, SDL_BlendMode blend) {
    Batch b;
    b.draws = static_cast<int>(draws + 0.5);
    b.side = b.draws > 0 ? std::max(1, static_cast<int>(std::sqrt(covered * scale / b.draws) + 0.5)) : 1;
    b.columns = std::max(1, window_w / b.side + 2);
    b.src = SDL_Rect{src_x, 0, kSide, kSide};
    b.blend = blend;
    return b;
  };
  const Batch batches[] = {batch(load.opaque_draws, load.opaque_pixels, 0, SDL_BLENDMODE_NONE),
                           batch(load.blended_draws, load.blended_pixels, kSide, SDL_BLENDMODE_BLEND)};
  long long n = 0;
  for (auto _ : state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
    SDL_RenderClear(renderer);
    for (const Batch& b : batches) {
      SDL_SetTextureBlendMode(tex, b.blend);
      const int shift = static_cast<int>((n * 8) % b.side);
      for (int i = 0; i < b.draws; ++i) {
        SDL_Rect dst{(i % b.columns) * b.side - shift, (i / b.columns) * b.side % window_h, b.side, b.side};
        SDL_RenderCopy(renderer, tex, &b.src, &dst);
      }
    }
    ++n;
    SDL_RenderPresent(renderer);
  }
  state.counters["opaque_draws"] = batches[0].draws;
  state.counters["opaque_side"] = batches[0].side;
  state.counters["blended_draws"] = batches[1].draws;
  state.counters["blended_side"] = batches[1].side;
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareSdlFrame)
    ->ArgNames({"w", "h"})
    ->Args({540, 960})
    ->Args({500, 889})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// From starting the program to the end of its first frame: a fresh process each time, so
// the start-up work that a process does once is counted every time. The game writes its
// trace line for a frame once the frame is shown, into a pipe here; the time to that line is
// the figure, and the time until the process has ended (`exit_ms`, tearing the renderer and
// the audio down included) a counter.
void startup(benchmark::State& state, bool window) {
  if (window && !has_display()) {
    state.SkipWithError("no display (run under X or xvfb-run)");
    return;
  }
  const std::string dir = (std::filesystem::temp_directory_path() / "zh_bench_startup").string();
  std::filesystem::create_directories(dir);
  double exit_seconds = 0;
  long long runs = 0;
  for (auto _ : state) {
    int trace[2];
    if (::pipe(trace) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      ::close(trace[0]);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      const std::string trace_file = "/dev/fd/" + std::to_string(trace[1]);
      const char* headless = window ? nullptr : "--headless";
      if (headless) {
        ::execl(ZH_GAME_BINARY, ZH_GAME_BINARY, headless, "--frames", "1", "--workdir", dir.c_str(),
                "--trace", trace_file.c_str(), nullptr);
      } else {
        ::execl(ZH_GAME_BINARY, ZH_GAME_BINARY, "--frames", "1", "--workdir", dir.c_str(), "--trace",
                trace_file.c_str(), nullptr);
      }
      ::_exit(127);
    }
    ::close(trace[1]);
    // The first newline ends the first frame's line.
    char c = 0;
    while (::read(trace[0], &c, 1) == 1 && c != '\n') {
    }
    const auto shown = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto ended = std::chrono::steady_clock::now();
    ::close(trace[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || c != '\n') {
      state.SkipWithError("the game did not start and end cleanly");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    exit_seconds += std::chrono::duration<double>(ended - start).count();
    ++runs;
  }
  if (runs > 0) state.counters["exit_ms"] = exit_seconds / static_cast<double>(runs) * 1e3;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
void BM_StartupHeadless(benchmark::State& state) {
  startup(state, false);
}
void BM_StartupWindow(benchmark::State& state) {
  startup(state, true);
}
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
