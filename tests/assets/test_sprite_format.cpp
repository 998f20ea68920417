// What the sprite format promises an artist: rows become pixels, generators repeat art.
#include <gtest/gtest.h>

#include "engine/assets/blob.h"
#include "tests/assets/inline_libraries.h"

namespace {

using asset_test::rows;
using Rows = std::vector<std::string>;

TEST(SpriteFormat, RowsBecomePixelsWithTheWholeFrameAsDefaultMask) {
  auto lib = asset_test::sprites(R"(
sprite s_a
  size 3 2
  origin 1 2
  frame
    kr.
    .wb   # a comment after a row
end
)");
  const engine::Sprite* s = lib.sprite("s_a");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 3);
  EXPECT_EQ(s->height, 2);
  EXPECT_EQ(s->xorigin, 1);
  EXPECT_EQ(s->yorigin, 2);
  EXPECT_EQ(s->mask.left, 0);
  EXPECT_EQ(s->mask.top, 0);
  EXPECT_EQ(s->mask.right, 3);
  EXPECT_EQ(s->mask.bottom, 2);
  EXPECT_EQ(s->frames[0].at(0, 0), asset_test::kBlack);
  EXPECT_EQ(s->frames[0].at(1, 0), asset_test::kRed);
  EXPECT_EQ(s->frames[0].at(2, 0), asset_test::kClear);
  EXPECT_EQ(rows(*s, 0), (Rows{"kr.", ".wb"}));
}

TEST(SpriteFormat, OriginCentreAndAnExplicitMask) {
  auto lib = asset_test::sprites(R"(
sprite s_a
  size 4 6
  origin center
  mask 1 2 3 6
  frame
    kkkk
    kkkk
    kkkk
    kkkk
    kkkk
    kkkk
end
)");
  const engine::Sprite* s = lib.sprite("s_a");
  EXPECT_EQ(s->xorigin, 2);
  EXPECT_EQ(s->yorigin, 3);
  EXPECT_EQ(s->mask.left, 1);
  EXPECT_EQ(s->mask.top, 2);
  EXPECT_EQ(s->mask.right, 3);
  EXPECT_EQ(s->mask.bottom, 6);
}

TEST(SpriteFormat, FramesSideBySideAndCopiedFramesWithTransforms) {
  auto lib = asset_test::sprites(R"(
sprite s_a
  size 3 2
  frames 2
    kr. ..g
    ... .b.
  frame 0 mirror
  frame 0 flip
  frame 1 shift -1 1
end
)");
  const engine::Sprite* s = lib.sprite("s_a");
  ASSERT_EQ(s->frame_count(), 5);
  EXPECT_EQ(rows(*s, 0), (Rows{"kr.", "..."}));
  EXPECT_EQ(rows(*s, 1), (Rows{"..g", ".b."}));
  EXPECT_EQ(rows(*s, 2), (Rows{".rk", "..."}));
  EXPECT_EQ(rows(*s, 3), (Rows{"...", "kr."}));
  EXPECT_EQ(rows(*s, 4), (Rows{"...", ".g."}));
}

TEST(SpriteFormat, OutlineAndShadowSurroundWhatIsDrawn) {
  auto lib = asset_test::sprites(R"(
sprite s_square
  size 3 3
  frame
    ...
    .w.
    ...
  outline k
end
sprite s_round
  size 3 3
  frame
    ...
    .w.
    ...
  outline k round
end
sprite s_shadow
  size 3 3
  frame
    w..
    ...
    ...
  shadow k 1 1
end
)");
  EXPECT_EQ(rows(*lib.sprite("s_square"), 0), (Rows{"kkk", "kwk", "kkk"}));
  EXPECT_EQ(rows(*lib.sprite("s_round"), 0), (Rows{".k.", "kwk", ".k."}));
  EXPECT_EQ(rows(*lib.sprite("s_shadow"), 0), (Rows{"w..", ".k.", "..."}));
}

TEST(SpriteFormat, DeriveRecoloursAtOnceAndKeepsOriginAndMask) {
  // The derived sprite comes first: order across the library does not matter.
  auto lib = asset_test::sprites(R"(
colormap swap r>b b>r
derive s_b from s_a
  map swap k>w
end
sprite s_a
  size 3 1
  origin 1 1
  mask 0 0 2 1
  frame
    rbk
end
derive s_c from s_a
  mirror
  origin 0 0
end
)");
  const engine::Sprite* b = lib.sprite("s_b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(rows(*b, 0), (Rows{"brw"}));
  EXPECT_EQ(b->xorigin, 1);
  EXPECT_EQ(b->mask.right, 2);
  const engine::Sprite* c = lib.sprite("s_c");
  EXPECT_EQ(rows(*c, 0), (Rows{"kbr"}));
  EXPECT_EQ(c->xorigin, 0);
}

// A blob whose every part has its own colour, so each frame shows which parts it took.
const char* const kTestBlob = R"(
blob s_blob
  size 4 4
  fill
    gggg
    gggg
    gggg
    gggg
  top 1
    rrrr
  bottom 1
    bbbb
  left 1
    k
    k
    k
    k
  right 1
    w
    w
    w
    w
  corner ul 1
    .
  corner dl 1
    -
  notch ul 1
    w
  notch dl 1
    r
end
)";

TEST(SpriteFormat, BlobFramesShowTrimsOnExposedEdgesAndNotchesInInnerCorners) {
  auto lib = asset_test::sprites(kTestBlob);
  const engine::Sprite* s = lib.sprite("s_blob");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->frame_count(), engine::blob::kFrameCount);
  EXPECT_EQ(s->xorigin, 2);
  EXPECT_EQ(s->yorigin, 2);
  EXPECT_EQ(s->mask.right, 4);
  EXPECT_EQ(s->mask.bottom, 4);
  // Alone: every edge exposed; the upper corners are cut round (ur mirrors ul), the lower
  // ones keep what the trims drew (dr mirrors dl's "keep").
  EXPECT_EQ(rows(*s, 44), (Rows{".rr.", "kggw", "kggw", "bbbb"}));
  // Inside the mass: the fill only.
  EXPECT_EQ(rows(*s, 43), (Rows{"gggg", "gggg", "gggg", "gggg"}));
  // All four edges solid, no corner: a notch in each corner (ur mirrors ul, dr mirrors dl).
  EXPECT_EQ(rows(*s, 28), (Rows{"wggw", "gggg", "gggg", "rggr"}));
  // Only the cell above is solid: no top trim.
  EXPECT_EQ(rows(*s, 0), (Rows{"kggw", "kggw", "kggw", "bbbb"}));
  // Up and right solid, the corner between them empty: a notch there.
  EXPECT_EQ(rows(*s, 4), (Rows{"kggw", "kggg", "kggg", "bbbb"}));
  EXPECT_EQ(rows(*s, 8), (Rows{"kggg", "kggg", "kggg", "bbbb"}));
}

TEST(SpriteFormat, BlobLikeInheritsPartsAndFillFromCutsAWrappingWindow) {
  std::string text = std::string(kTestBlob) + R"(
sprite s_sheet
  size 6 6
  frame
    rgbrgb
    gbrgbr
    brgbrg
    rgbrgb
    gbrgbr
    brgbrg
end
blob s_blob_2
  size 4 4
  like s_blob
  fill from s_sheet 4 1
end
)";
  auto lib = asset_test::sprites(text);
  const engine::Sprite* s = lib.sprite("s_blob_2");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(rows(*s, 43), (Rows{"brgb", "rgbr", "gbrg", "brgb"}));
  EXPECT_EQ(rows(*s, 44)[0], ".rr.");
}

}  // namespace
