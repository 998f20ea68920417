// The crossing proof in the mirror: every stored witness crosses its chunk from every
// entry, every chunk runs into every chunk that may follow it, and the search finds a
// crossing where there is one and none where there is none.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"
#include "proof/crossing.h"
#include "proof/replay.h"
#include "proof/tolerance.h"

namespace {

using namespace proof;

// The number of variants whose 25 chunks the library holds so far.
constexpr std::size_t kBuiltVariants = 4;

std::vector<std::string> library_names() {
  std::vector<std::string> out;
  for (const auto& f : chunks::library_files()) out.push_back(f.name);
  return out;
}

class StoredWitness : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredWitness, CrossesItsChunkFromEveryEntry) {
  const std::string name = GetParam();
  auto file = chunks::library_file(name);
  auto parts = chunks::parse_name(name);
  auto wit = stored_witness(name);
  ASSERT_TRUE(file && parts);
  ASSERT_TRUE(wit) << "no witness beside " << name;
  const ShapeTable& shapes = game_shapes();
  const SimWorld w = chunk_world(name, file->grid, shapes);
  for (double gap : kEntryGaps) {
    Runner r = entry_runner(parts->start, gap);
    const Outcome o = play(w, shapes, r, *wit, parts->end, file->grid.columns() - 1);
    EXPECT_TRUE(o.alive) << name << " from " << gap << " px up: life lost at frame " << o.frame;
    EXPECT_TRUE(o.reached) << name << " from " << gap << " px up: not at the end joint";
  }
}

TEST_P(StoredWitness, ForgivesAPlayersTimingByItsTolerance) {
  const std::string name = GetParam();
  auto file = chunks::library_file(name);
  auto parts = chunks::parse_name(name);
  auto wit = stored_witness(name);
  ASSERT_TRUE(file && parts && wit);
  const ShapeTable& shapes = game_shapes();
  const SimWorld w = chunk_world(name, file->grid, shapes);
  // Every press and every release anywhere in its window, each press held two frames and
  // the key up two frames between: the runner still crosses.
  const Spread spread = play_windows(w, shapes, *wit, parts->start, parts->end, file->grid.columns());
  EXPECT_TRUE(spread.crossed) << name << ", tolerance " << wit->tolerance << ": " << spread.why;
  EXPECT_GE(wit->tolerance, kRequiredTolerance) << name;
}

INSTANTIATE_TEST_SUITE_P(Library, StoredWitness, ::testing::ValuesIn(library_names()),
                         [](const auto& param_info) { return param_info.param; });

TEST(Seams, EveryChunkRunsIntoEveryChunkThatMayFollowIt) {
  const auto seams = check_seams(game_shapes());
  // Each built variant ends 5 chunks at each height and starts 5 there; the tutorial only
  // starts runs, into every chunk that starts at 480.
  const std::size_t per_height = 5 * kBuiltVariants;
  EXPECT_EQ(seams.size(), 5 * per_height * per_height + per_height);
  for (const auto& s : seams) EXPECT_TRUE(s.ok) << s.from << " -> " << s.to << ": " << s.why;
}

TEST(Seams, TheRunsOfTheRealGameCrossEverySeamWithinTheChainsLength) {
  std::set<std::pair<std::string, std::string>> crossed;
  for (const auto& chain : seam_chains()) {
    ASSERT_FALSE(chain.empty());
    EXPECT_LE(chain.size(), 40u);
    EXPECT_EQ(chain.front(), chunks::kTutorialName);
    for (std::size_t i = 1; i < chain.size(); ++i) crossed.insert({chain[i - 1], chain[i]});
  }
  for (const auto& s : check_seams(game_shapes()))
    EXPECT_TRUE(crossed.count({s.from, s.to})) << s.from << " -> " << s.to;
}

// Flat at row 17, then from column 15 a step `rise` rows up.
chunks::Grid up_step(int rise) {
  chunks::Grid g(40);
  for (int c = 0; c < 40; ++c) {
    const int top = c < 15 ? 17 : 17 - rise;
    g.set(top, c, 12);
    g.set(top + 5, c, 17);
  }
  for (int r = 17 - rise; r <= 16; ++r) g.set(r, 15, 13);
  g.set(17, 15, 12);
  g.set(22, 15, 17);
  return g;
}

TEST(Search, FindsACrossingOverAStepAndReportsNoneUpASheerWall) {
  const auto& shapes = game_shapes();
  // Four rows can be jumped: a jump rises 138 px.
  const Proof up = prove_chunk("level_480_352_1", up_step(4), shapes);
  EXPECT_TRUE(up.found) << up.why;
  EXPECT_FALSE(up.uses_wall_jump);
  // Six rows with nothing to jump off cannot.
  SearchOptions opt;
  opt.max_nodes = 200'000;
  const SimWorld w = chunk_world("level_480_288_9", up_step(6), shapes);
  const Proof none = search_crossing(w, shapes, "level_480_288_9", 480, 288, 40, opt);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.why, "no way across");
}

// From 480 up to 224 between a hanging wall and the end wall, as a shaft chunk is.
chunks::Grid shaft() {
  chunks::Grid g(40);
  for (int c = 0; c < 40; ++c) {
    g.set(c < 20 ? 17 : 9, c, 12);
    g.set(c < 20 ? 22 : 14, c, 17);
  }
  for (int r = 9; r <= 16; ++r) g.set(r, 20, 13);
  g.set(17, 20, 12);
  g.set(22, 20, 17);
  for (int r = 2; r <= 12; ++r) g.set(r, 15, 13);
  return g;
}

TEST(Search, AShaftIsClimbedByJumpsOffItsWalls) {
  const chunks::Grid g = shaft();
  const Proof p = prove_chunk("level_480_224_1", g, game_shapes());
  ASSERT_TRUE(p.found) << p.why;
  EXPECT_TRUE(p.uses_wall_jump);
}

TEST(Witness, ReadsAndWritesItsText) {
  const std::string text = "witness level_480_480_1\nframes 40\npress 3\nrelease 9\npress 20\nrelease 20\n";
  auto parsed = parse_witness(text);
  ASSERT_TRUE(parsed.witness) << parsed.error;
  EXPECT_EQ(parsed.witness->frames, 40);
  EXPECT_TRUE(parsed.witness->at(3).press);
  EXPECT_TRUE(parsed.witness->at(9).release);
  EXPECT_TRUE(parsed.witness->at(20).press && parsed.witness->at(20).release);
  EXPECT_EQ(parsed.witness->at(4), Input{});
  EXPECT_EQ(format_witness(*parsed.witness), text);
  for (const char* bad : {"frames 10\n", "witness x\nframes 10\npress 11\n",
                          "witness x\nframes 10\npress 5\npress 2\n", "witness x\nframes 10\njump 2\n"})
    EXPECT_FALSE(parse_witness(bad).witness) << bad;
}

TEST(Replay, APlanStartsWithTheTitleTapAndChainsTheWitnesses) {
  const ChainRun run =
      plan_chain({std::string(chunks::kTutorialName), "level_480_224_1", "level_224_224_1"}, game_shapes());
  ASSERT_TRUE(run.ok) << run.why;
  EXPECT_TRUE(run.inputs[kRunStartFrame].press);
  ASSERT_EQ(run.chunk_start.size(), 3u);
  EXPECT_EQ(run.chunk_start[1], run.chunk_start[0] + stored_witness(chunks::kTutorialName)->frames);
  const std::string script = input_script(run);
  EXPECT_NE(script.find(std::to_string(kRunStartFrame) + " key-down space"), std::string::npos);
  EXPECT_FALSE(plan_chain({"level_224_224_1"}, game_shapes()).ok);  // a run begins at 480
}

}  // namespace

TEST(Tolerance, AStepForgivesAPlayersTiming) {
  const auto& shapes = game_shapes();
  const ToleranceSearch up = widest_tolerance("level_480_352_1", up_step(4), shapes, 1, 5);
  ASSERT_TRUE(up.found) << up.why;
  EXPECT_GE(up.witness.tolerance, kRequiredTolerance);
  // The stored route plays with each event anywhere in its window, and exactly as written.
  const SimWorld w = chunk_world("level_480_352_1", up_step(4), shapes);
  const Spread spread = play_windows(w, shapes, up.witness, 480, 352, 40);
  EXPECT_TRUE(spread.crossed) << spread.why;
  EXPECT_TRUE(holds_from_every_gap(w, shapes, up.witness, 480, 352, 40));
}

TEST(Tolerance, ASheerWallHasNoCrossing) {
  // Six rows with nothing to jump off: every way of pressing is tried, and none crosses.
  const auto& shapes = game_shapes();
  const SimWorld w = chunk_world("level_480_288_9", up_step(6), shapes);
  ToleranceOptions opt;
  opt.air_releases = false;
  const ToleranceSearch none =
      search_tolerance(w, shapes, "level_480_288_9", 480, 288, 40, kRequiredTolerance, opt);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.why, "no way across");
}

// Flat at row 17 with a strip of `spikes` floor spikes from column 12.
chunks::Grid spike_strip(int spikes) {
  chunks::Grid g(40);
  for (int c = 0; c < 40; ++c) {
    g.set(17, c, 12);
    g.set(22, c, 17);
  }
  for (int c = 12; c < 12 + spikes; ++c) g.set(16, c, 28);
  return g;
}

TEST(Tolerance, MeasuresHowManyFramesAHeldJumpOverSpikesMayFallOn) {
  // A held jump flies 48 frames: over nine spikes a press may fall on any of six frames,
  // over ten on two, and eleven cannot be cleared at all.
  const auto& shapes = game_shapes();
  const struct {
    int spikes;
    int widest;
  } cases[] = {{9, 6}, {10, 2}, {11, 0}};
  for (const auto& c : cases) {
    const SimWorld w = chunk_world("level_480_480_9", spike_strip(c.spikes), shapes);
    ToleranceOptions held;
    held.air_releases = false;
    int widest = 0;
    for (int t = 1; t <= c.widest + 1; ++t) {
      const ToleranceSearch s = search_tolerance(w, shapes, "level_480_480_9", 480, 480, 40, t, held);
      if (!s.found) {
        EXPECT_EQ(s.why, "no way across") << c.spikes << " spikes, " << t << " frames";
        break;
      }
      widest = t;
      // The route plays with every event anywhere in its window, and exactly as written.
      EXPECT_EQ(s.witness.tolerance, t);
      EXPECT_TRUE(play_windows(w, shapes, s.witness, 480, 480, 40).crossed);
      EXPECT_TRUE(holds_from_every_gap(w, shapes, s.witness, 480, 480, 40));
    }
    EXPECT_EQ(widest, c.widest) << c.spikes << " spikes";
  }
}

TEST(Tolerance, AWitnessNoPlayerCouldPressIsNotKept) {
  const auto& shapes = game_shapes();
  const SimWorld w = chunk_world("level_480_480_9", spike_strip(9), shapes);
  auto witness = [](int tolerance, std::vector<std::pair<int, Input>> events) {
    Witness wit;
    wit.name = "level_480_480_9";
    wit.frames = 200;
    wit.tolerance = tolerance;
    wit.events = std::move(events);
    return wit;
  };
  const Input press{true, false}, release{false, true}, both{true, true};
  const struct {
    Witness wit;
    const char* why;
  } cases[] = {
      {witness(1, {{60, press}, {100, both}, {150, release}}), "a press and a release in one frame"},
      {witness(3, {{60, press}, {62, release}}), "a press is held less than 2 frames"},
      {witness(3, {{60, press}, {100, release}, {102, press}, {150, release}}),
       "the key is up less than 2 frames"},
      {witness(5, {{1, press}, {100, release}}), "a window reaches outside the crossing"},
      {witness(1, {{60, press}}), "the key is still held at the end"},
  };
  for (const auto& c : cases) {
    const Spread s = play_windows(w, shapes, c.wit, 480, 480, 40);
    EXPECT_FALSE(s.crossed) << c.why;
    EXPECT_NE(s.why.find(c.why), std::string::npos) << s.why;
  }
}

TEST(Tolerance, ARunnerThatTurnedAFrameLaterCrossesAFrameLater) {
  // Turning at a wall a frame later leaves the runner 8 px behind for the rest of the
  // chunk: it stands at the end joint a frame after the witness's own runner, and counts,
  // so a shaft climbed by wall jumps forgives a player's timing too.
  const auto& shapes = game_shapes();
  const chunks::Grid g = shaft();
  const SimWorld w = chunk_world("level_480_224_1", g, shapes);
  const ToleranceSearch s = widest_tolerance("level_480_224_1", g, shapes, 2, 2);
  ASSERT_TRUE(s.found) << s.why;
  EXPECT_TRUE(uses_wall_jump(w, shapes, s.witness, 480));
  const Spread spread = play_windows(w, shapes, s.witness, 480, 224, 40);
  EXPECT_TRUE(spread.crossed) << spread.why;
  EXPECT_TRUE(holds_from_every_gap(w, shapes, s.witness, 480, 224, 40));
}

TEST(Tolerance, FindsAClimbThatHoldsThousandsOfRunnersAtOnce) {
  // Up the shaft between a spiked pillar and a cliff by wall jumps: every press may
  // fall on any of three frames, and the runners those choices give spread over thousands
  // of places at once, all of them followed until each stands at the end joint.
  const std::string name = "level_736_224_2";
  auto file = chunks::library_file(name);
  ASSERT_TRUE(file);
  const auto& shapes = game_shapes();
  const SimWorld w = chunk_world(name, file->grid, shapes);
  ToleranceOptions opt;
  opt.air_releases = false;
  opt.merge_px = 4;
  opt.parts = true;
  const ToleranceSearch s =
      search_tolerance(w, shapes, name, 736, 224, file->grid.columns(), kRequiredTolerance, opt);
  ASSERT_TRUE(s.found) << s.why;
  EXPECT_EQ(s.witness.tolerance, kRequiredTolerance);
  // What it prints is what the library stores: it holds with every event anywhere in its
  // window, and exactly as written.
  const Spread spread = play_windows(w, shapes, s.witness, 736, 224, file->grid.columns());
  EXPECT_TRUE(spread.crossed) << spread.why;
  EXPECT_GT(spread.widest, 2048u);
  EXPECT_TRUE(uses_wall_jump(w, shapes, s.witness, 736));
  EXPECT_TRUE(holds_from_every_gap(w, shapes, s.witness, 736, 224, file->grid.columns()));
  // A part of the set stands for it only where the whole set agrees: the runners kept at a
  // merge are runners of the whole set, so one lost there is lost in the whole set.
  const Spread part = play_windows(w, shapes, s.witness, 736, 224, file->grid.columns(), 4);
  EXPECT_TRUE(part.crossed) << part.why;
  EXPECT_LT(part.widest, spread.widest);
}
