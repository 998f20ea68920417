// The blob layout: every neighbourhood of a solid cell has exactly one frame.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/assets/blob.h"

namespace {

using namespace engine::blob;

TEST(BlobTable, HasFortySevenDistinctShapes) {
  std::set<std::pair<int, int>> shapes;
  for (const Shape& s : kFrames) {
    EXPECT_EQ(s.corners & ~counted_corners(s.edges), 0) << "a corner that cannot count";
    shapes.insert({s.edges, s.corners});
  }
  EXPECT_EQ(shapes.size(), static_cast<std::size_t>(kFrameCount));
}

TEST(BlobTable, EveryNeighbourhoodHasOneFrameAndEveryFrameIsReached) {
  std::set<int> reached;
  for (int n = 0; n < 256; ++n) {
    int f = frame_for_neighbours(static_cast<std::uint8_t>(n));
    ASSERT_GE(f, 0) << n;
    ASSERT_LT(f, kFrameCount) << n;
    reached.insert(f);
    // The frame's own shape gives back the same frame: the mapping is one-to-one on the
    // neighbourhoods that differ in a way that counts.
    EXPECT_EQ(
        frame_for(kFrames[static_cast<std::size_t>(f)].edges, kFrames[static_cast<std::size_t>(f)].corners),
        f);
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(kFrameCount));
}

TEST(BlobTable, CornersCountOnlyBetweenTwoSolidEdges) {
  // Up and right solid: the up-right corner decides between 4 and 8.
  EXPECT_EQ(frame_for_neighbours(kNUp | kNRight), 4);
  EXPECT_EQ(frame_for_neighbours(kNUp | kNRight | kNUpRight), 8);
  // Only up solid: no corner counts, whatever the diagonals hold.
  EXPECT_EQ(frame_for_neighbours(kNUp | kNUpRight | kNUpLeft | kNDownRight | kNDownLeft), 0);
}

struct Case {
  Neighbours n;
  int frame;
};

class BlobFrames : public testing::TestWithParam<Case> {};

TEST_P(BlobFrames, MatchTheLayout) {
  EXPECT_EQ(frame_for(GetParam().n), GetParam().frame);
}

Neighbours N(bool u, bool ur, bool r, bool dr, bool d, bool dl, bool l, bool ul) {
  return Neighbours{u, ur, r, dr, d, dl, l, ul};
}

INSTANTIATE_TEST_SUITE_P(
    Layout, BlobFrames,
    testing::Values(Case{N(0, 0, 0, 0, 0, 0, 0, 0), 44}, Case{N(1, 0, 0, 0, 0, 0, 0, 0), 0},
                    Case{N(0, 0, 1, 0, 0, 0, 0, 0), 1}, Case{N(0, 0, 0, 0, 1, 0, 0, 0), 2},
                    Case{N(0, 0, 0, 0, 0, 0, 1, 0), 3}, Case{N(0, 0, 1, 1, 1, 0, 0, 0), 9},
                    Case{N(0, 0, 0, 0, 1, 1, 1, 0), 10}, Case{N(1, 0, 0, 0, 0, 0, 1, 1), 11},
                    Case{N(1, 0, 0, 0, 1, 0, 0, 0), 45}, Case{N(0, 0, 1, 0, 0, 0, 1, 0), 46},
                    Case{N(1, 1, 1, 1, 1, 0, 0, 0), 18}, Case{N(0, 0, 1, 1, 1, 1, 1, 0), 21},
                    Case{N(1, 0, 0, 0, 1, 1, 1, 1), 24}, Case{N(1, 1, 1, 0, 0, 0, 1, 1), 27},
                    Case{N(1, 0, 1, 0, 1, 0, 1, 0), 28}, Case{N(1, 1, 1, 0, 1, 0, 1, 0), 29},
                    Case{N(1, 0, 1, 0, 1, 0, 1, 1), 32}, Case{N(1, 1, 1, 0, 1, 1, 1, 0), 37},
                    Case{N(1, 0, 1, 1, 1, 0, 1, 1), 38}, Case{N(1, 0, 1, 1, 1, 1, 1, 1), 42},
                    Case{N(1, 1, 1, 1, 1, 1, 1, 1), 43}));

}  // namespace
