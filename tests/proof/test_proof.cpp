// The crossing proof in the mirror: every stored witness crosses its chunk from every
// entry, every chunk runs into every chunk that may follow it, and the search finds a
// crossing where there is one and none where there is none.
#include <gtest/gtest.h>

#include <set>

#include "chunks/catalogue.h"
#include "chunks/chunk_file.h"
#include "proof/crossing.h"
#include "proof/replay.h"

namespace {

using namespace proof;

// The number of variants whose 25 chunks the library holds so far.
constexpr std::size_t kBuiltVariants = 2;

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

TEST(Search, AShaftIsClimbedByJumpsOffItsWalls) {
  // From 480 up to 224 between a hanging wall and the end wall, as a shaft chunk is.
  chunks::Grid g(40);
  for (int c = 0; c < 40; ++c) {
    g.set(c < 20 ? 17 : 9, c, 12);
    g.set(c < 20 ? 22 : 14, c, 17);
  }
  for (int r = 9; r <= 16; ++r) g.set(r, 20, 13);
  g.set(17, 20, 12);
  g.set(22, 20, 17);
  for (int r = 2; r <= 12; ++r) g.set(r, 15, 13);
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
