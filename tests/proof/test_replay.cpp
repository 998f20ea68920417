// The crossings played in the real game (streamer, pieces, hazards, runner): the runner
// follows the mirror frame for frame, lives, and reaches every chunk's end.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"
#include "proof/replay.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace proof;

constexpr double kSame = 1e-9;

// Plays the planned run in a whole game and returns what first differs, or nothing.
std::string play_in_game(const ChainRun& run, const chunks::ChunkLibrary* library = nullptr) {
  zh_test::TempDir dir;
  zh_test::GameWorld::Config cfg;
  cfg.library = library;
  cfg.chain = run.names;
  zh_test::GameWorld w(dir.path(), cfg);
  const auto space = static_cast<std::size_t>(engine::Key::space);
  bool held = false;
  double course_offset = 0;
  const int last = static_cast<int>(run.expected.size()) - 1;
  for (int f = 0; f <= last; ++f) {
    engine::FrameInput in;
    const Input i =
        f < static_cast<int>(run.inputs.size()) ? run.inputs[static_cast<std::size_t>(f)] : Input{};
    in.key_pressed[space] = i.press;
    in.key_released[space] = i.release;
    if (i.release) held = false;
    if (i.press) held = true;
    in.key_held[space] = held;
    w.frame(in);
    if (f < kRunStartFrame) continue;
    const Body& b = run.expected[static_cast<std::size_t>(f)];
    const runner::obj_player* p = w.player();
    const bool lost_in_mirror = f == last && !run.ok && run.why.find("loses its life") != std::string::npos;
    if (lost_in_mirror)
      return p ? "the mirror loses the runner at frame " + std::to_string(f) + ", the game does not" : "";
    if (!p) return "the runner is gone at frame " + std::to_string(f);
    // Where the runner is on the course: the world scrolls under it, so its place is its
    // x in the room less how far the world has moved, counted from the start tap.
    const runner::obj_game* g = runner::controller(w.room());
    if (!g) return "no controller at frame " + std::to_string(f);
    const double course_x = p->x - g->effects.part_pos;
    if (f == kRunStartFrame) course_offset = course_x - b.x;
    const std::pair<const char*, std::pair<double, double>> fields[] = {
        {"x", {course_x - course_offset, static_cast<double>(b.x)}},
        {"y", {p->y, b.y}},
        {"vsp", {p->vsp, b.vsp}},
        {"hsp", {p->hsp, static_cast<double>(b.hsp)}},
        {"run_direction", {static_cast<double>(p->run_direction), static_cast<double>(b.dir)}},
        {"in_air", {static_cast<double>(p->in_air), static_cast<double>(b.in_air)}},
        {"wall", {static_cast<double>(p->wall), static_cast<double>(b.wall)}},
    };
    for (const auto& [what, v] : fields)
      if (std::abs(v.first - v.second) > kSame)
        return "frame " + std::to_string(f) + ": " + what + " is " + std::to_string(v.first) +
               " in the game, " + std::to_string(v.second) + " in the mirror";
  }
  return "";
}

// A run that ends in the chunk: from 480 straight into it, or through the variant-1 chunk
// that climbs or drops to its start.
std::vector<std::string> chain_to(const std::string& name) {
  auto p = chunks::parse_name(name);
  if (!p || p->start == 480) return {name};
  const std::string lead = "level_480_" + std::to_string(p->start) + "_1";
  return {lead, name};
}

std::vector<std::string> library_names() {
  std::vector<std::string> out;
  for (const auto& f : chunks::library_files()) out.push_back(f.name);
  return out;
}

class InTheGame : public ::testing::TestWithParam<std::string> {};

TEST_P(InTheGame, TheWitnessCrossesItsChunk) {
  const ChainRun run = plan_chain(chain_to(GetParam()), game_shapes());
  ASSERT_TRUE(run.ok) << run.why;
  EXPECT_EQ(play_in_game(run), "");
}

INSTANTIATE_TEST_SUITE_P(Library, InTheGame, ::testing::ValuesIn(library_names()),
                         [](const auto& param_info) { return param_info.param; });

// A course with a bit of everything the runner meets: a step, a pool, a shaft climbed off
// its walls up to a higher level, a cannon that fires up at it there, a leaper in a pool.
chunks::Grid obstacle_course() {
  chunks::Grid g(60);
  for (int c = 0; c < 60; ++c) {
    const int top = c < 8 ? 17 : c < 30 ? 16 : 9;
    g.set(top, c, 12);
    g.set(top + 5, c, 17);
  }
  g.set(16, 8, 13);
  g.set(17, 8, 12);
  g.set(22, 8, 17);
  for (int c = 14; c < 19; ++c) g.set(16, c, 21), g.set(18, c, 16), g.set(21, c, chunks::kCellNone);
  g.set(16, 16, 39);                               // a leaper in the pool
  g.set(8, 16, 34);                                // its marker
  for (int r = 2; r <= 12; ++r) g.set(r, 25, 13);  // the shaft's hanging wall
  for (int r = 9; r <= 15; ++r) g.set(r, 30, 13);  // and the face of the higher level
  g.set(16, 30, 12);
  g.set(21, 30, 17);
  g.set(8, 45, 50);  // a cannon firing up and left
  return g;
}

chunks::ChunkLibrary library_of(const std::string& name, const chunks::Grid& g) {
  chunks::ChunkLibrary l;
  l.add(chunks::compile(name, g));
  return l;
}

TEST(Mirror, FollowsTheGameFrameForFrameOverACrossingItFound) {
  const std::string name = "level_480_224_1";
  const chunks::Grid g = obstacle_course();
  const Proof p = prove_chunk(name, g, game_shapes());
  ASSERT_TRUE(p.found) << p.why;
  EXPECT_TRUE(p.uses_wall_jump);
  const ChainRun run = plan_run({{name, g, p.witness}}, game_shapes());
  ASSERT_TRUE(run.ok) << run.why;
  const auto lib = library_of(name, g);
  EXPECT_EQ(play_in_game(run, &lib), "");
}

TEST(Mirror, LosesTheRunnerOnTheSameFrameAsTheGame) {
  // Spikes on the floor, run into without a press: both lose the runner on the same frame.
  const std::string name = "level_480_480_1";
  chunks::Grid g(40);
  for (int c = 0; c < 40; ++c) {
    g.set(17, c, 12);
    g.set(22, c, 17);
  }
  for (int c = 12; c < 15; ++c) g.set(16, c, 28);
  Witness none;
  none.name = name;
  none.frames = 200;
  const ChainRun run = plan_run({{name, g, none}}, game_shapes());
  ASSERT_FALSE(run.ok);
  ASSERT_NE(run.why.find("loses its life"), std::string::npos) << run.why;
  const auto lib = library_of(name, g);
  EXPECT_EQ(play_in_game(run, &lib), "");
}

}  // namespace

namespace {

// The trace the game would write for a planned run, one frame a line, with `edit` applied
// to the runner of one frame.
std::string trace_of(const ChainRun& run, int edited_frame, const std::string& edit) {
  std::ostringstream o;
  for (int f = kRunStartFrame; f < static_cast<int>(run.expected.size()); ++f) {
    const Body& b = run.expected[static_cast<std::size_t>(f)];
    std::string player = "{\"x\": " + std::to_string(kRunnerScreenX) + ", \"y\": " + std::to_string(b.y) +
                         ", \"vsp\": " + std::to_string(b.vsp) + ", \"hsp\": " + std::to_string(b.hsp) +
                         ", \"run_direction\": " + std::to_string(b.dir) +
                         ", \"in_air\": " + std::to_string(b.in_air) +
                         ", \"wall\": " + std::to_string(b.wall) + "}";
    if (f == edited_frame) {
      if (edit == "drop") continue;
      if (edit == "gone") player = "null";
      if (edit == "x") player.replace(player.find("\"x\": ") + 5, 3, "440");
    }
    o << "{\"frame\": " << f << ", \"player\": " << player << "}\n";
  }
  return o.str();
}

}  // namespace

TEST(Trace, TheComparisonFailsWhereTheGameLeavesTheCrossing) {
  const ChainRun run = plan_chain({"level_480_480_1"}, game_shapes());
  ASSERT_TRUE(run.ok) << run.why;
  const int f = run.chunk_start[0] + 40;
  EXPECT_TRUE(compare_trace(run, trace_of(run, -1, "")).ok);
  const struct {
    const char* edit;
    const char* why;
  } cases[] = {
      {"x", "the runner's x"},
      {"gone", "the runner is gone"},
      {"drop", "the trace has no frame"},
  };
  for (const auto& c : cases) {
    const TraceVerdict v = compare_trace(run, trace_of(run, f, c.edit));
    EXPECT_FALSE(v.ok) << c.edit;
    EXPECT_NE(v.why.find(c.why), std::string::npos) << c.edit << ": " << v.why;
    EXPECT_NE(v.why.find(std::to_string(f)), std::string::npos) << c.edit << ": " << v.why;
  }
}
