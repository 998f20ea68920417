#pragma once
// A whole game whose course is one hand-made chunk (flat ground unless a test gives
// another), with the character a test asks for, settled on the start floor. The player,
// streaming, hazard and death tests all start from it.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/recording_canvas.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"
#include "tests/support/columns.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_dir.h"

namespace zh_test {

class FlatWorld {
 public:
  struct Options {
    chunks::Chunk chunk = flat_chunk();  // the course, run again and again under its name
    std::string character = "zorbel";    // the character in use from the start
    int settle_frames = 10;              // title frames before the test: the runner stands on the floor
    GameWorld::Config config;            // seed, clock and display
  };

  FlatWorld() : FlatWorld(Options{}) {}
  explicit FlatWorld(std::string character) : FlatWorld(with(flat_chunk(), std::move(character), 10)) {}
  explicit FlatWorld(chunks::Chunk chunk, int settle_frames = 10)
      : FlatWorld(with(std::move(chunk), "zorbel", settle_frames)) {}
  explicit FlatWorld(Options options) {
    const std::string name = options.chunk.name;
    lib_ = library_of({std::move(options.chunk)});
    options.config.library = &lib_;
    options.config.chain = {name};
    w_ = std::make_unique<GameWorld>(dir_.path(), options.config);
    select(options.character);
    w_->frames(options.settle_frames);
  }

  static Options with(chunks::Chunk chunk, std::string character, int settle_frames) {
    Options o;
    o.chunk = std::move(chunk);
    o.character = std::move(character);
    o.settle_frames = settle_frames;
    return o;
  }

  GameWorld& w() { return *w_; }
  engine::Room& room() { return w_->room(); }
  runner::obj_game& ctl() { return w_->ctl(); }
  runner::obj_player& runner() { return *w_->player(); }
  bool runner_alive() { return w_->player() != nullptr; }
  void frame(const engine::FrameInput& in = {}) { w_->frame(in); }
  void frames(int n) { w_->frames(n); }
  template <class Done>
  ::testing::AssertionResult play_until(int limit, Done&& done,
                                        const std::string& what = "the awaited state") {
    return w_->play_until(limit, std::forward<Done>(done), what);
  }

  // Makes the roster character `id` the one in use for the rest of the room.
  void select(const std::string& id) {
    runner::Characters& chars = ctl().chars;
    const auto it = std::find(chars.c.begin(), chars.c.end(), id);
    ASSERT_NE(it, chars.c.end()) << id;
    chars.selected = static_cast<int>(it - chars.c.begin());
  }

  template <class T>
  T& make(double x, double y) {
    return *room().create<T>(x, y);
  }
  engine::Instance* make_named(std::string_view type, double x, double y) {
    auto t = engine::TypeRegistry::get().find(type);
    return t ? room().create(*t, x, y) : nullptr;
  }
  int count(std::string_view type) {
    const auto t = engine::TypeRegistry::get().find(type);
    return t ? room().count(*t) : 0;
  }
  engine::Instance* first(std::string_view type) {
    const auto t = engine::TypeRegistry::get().find(type);
    return t ? room().first(*t) : nullptr;
  }

  // How often the sound of that name was asked for since the log was last cleared.
  int plays(std::string_view name) const {
    const auto& log = w_->audio().log();
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const engine::NullAudio::Play& p) { return p.name == name; }));
  }
  engine::NullAudio& audio() { return w_->audio(); }
  engine::ParticleWorld& particles() { return room().particles(); }
  const std::vector<int>& haptics() { return w_->fakes().haptics.history(); }

  // Records what the following frames draw.
  engine::RecordingCanvas& record() {
    canvas_.set_recording(true);
    room().set_canvas(&canvas_);
    return canvas_;
  }

 private:
  TempDir dir_;
  chunks::ChunkLibrary lib_;
  engine::RecordingCanvas canvas_;  // outlives the room that draws on it
  std::unique_ptr<GameWorld> w_;
};

}  // namespace zh_test
