// The game's own art and sounds, as the build embeds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/game_assets.h"
#include "engine/assets/blob.h"
#include "engine/audio/synth.h"

namespace {

using engine::Sprite;

const engine::Assets& assets() {
  return zh_assets::game_assets();
}

// Throws on an unknown name, so callers get a reference they can use without a null check. By
// default GoogleTest turns the escaping exception into a failure of the running test, with the
// missing name in its message.
const Sprite& sprite(const std::string& name) {
  const Sprite* s = assets().sprite(name);
  if (s == nullptr) throw std::runtime_error("missing sprite " + name);
  return *s;
}

// Alpha sits in the top byte of a packed pixel, and any value above zero counts, so a faint pixel
// is as visible as a solid one.
bool visible(const engine::Image& img, int x, int y) {
  return (img.at(x, y) >> 24) != 0;
}

// First and last visible column and row of a frame; left > right when it is empty.
struct Extent {
  // Both ranges start reversed, so the first visible pixel sets both ends through min and max.
  // Without one, right stays -1 and left stays 1048576, which is what empty() detects.
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  bool empty() const { return right < left; }
};

// The bounds are inclusive, unlike a sprite's mask: art in columns 2 to 9 gives right = 9, while a
// mask around it has right = 10. Comparisons with a mask's far edge therefore subtract 1.
Extent extent(const engine::Image& img) {
  Extent e;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (!visible(img, x, y)) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

TEST(GameAssets, EveryEmbeddedAssetParses) {
  ASSERT_FALSE(zh_assets::embedded_sources().empty());
  // Parses the sources directly, so a malformed one fails here whatever the shared accessor does
  // with it.
  EXPECT_NO_THROW(engine::Assets::parse(zh_assets::embedded_sources()));
  EXPECT_GE(assets().palette().entries().size(), 28u);
  EXPECT_LE(assets().palette().entries().size(), 40u);
}

TEST(GameAssets, EverySpriteFrameHasTheSpriteSize) {
  for (const std::string& name : assets().sprite_names()) {
    const Sprite& s = sprite(name);
    // Without this a sprite with no frames would pass, because the loop below would have nothing
    // to check.
    ASSERT_GT(s.frame_count(), 0) << name;
    for (const engine::Image& f : s.frames) {
      EXPECT_EQ(f.width, s.width) << name;
      EXPECT_EQ(f.height, s.height) << name;
      EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(s.width * s.height)) << name;
    }
  }
}

struct FontCase {
  const char* name;
  int frames;
  int min_height, max_height;
};

class FontGlyphs : public testing::TestWithParam<FontCase> {};

TEST_P(FontGlyphs, HaveTheirCountOneHeightAndStandLeftAligned) {
  const FontCase& fc = GetParam();
  const Sprite& s = sprite(fc.name);
  EXPECT_EQ(s.frame_count(), fc.frames);
  EXPECT_GE(s.height, fc.min_height);
  EXPECT_LE(s.height, fc.max_height);
  // Frame 0 is the space, the one glyph allowed to be blank, so the loop below starts at frame 1.
  EXPECT_TRUE(extent(s.frames[0]).empty()) << "the space must be empty";
  for (int f = 1; f < s.frame_count(); ++f) {
    Extent e = extent(s.frames[static_cast<std::size_t>(f)]);
    // Has to stop the test: a blank frame's left is 1048576, so the alignment check would only add
    // a misleading second failure.
    ASSERT_FALSE(e.empty()) << fc.name << " frame " << f << " is blank";
    EXPECT_EQ(e.left, 0) << fc.name << " frame " << f << " is not left-aligned";
  }
}

// The sprite name becomes the test name, so it must be unique in this list and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fonts, FontGlyphs,
                         testing::Values(FontCase{"s_font_big", 58, 7, 9}, FontCase{"s_font_small", 95, 5, 7},
                                         FontCase{"s_font_small_w", 95, 5, 7}),
                         [](const testing::TestParamInfo<FontCase>& p) { return std::string(p.param.name); });

TEST(GameAssets, TheTwoSmallFontsHaveTheSameGlyphsInDarkAndWhite) {
  const Sprite& dark = sprite("s_font_small");
  const Sprite& white = sprite("s_font_small_w");
  // The loop below uses one frame index for both fonts, so unequal counts must end the test first.
  ASSERT_EQ(dark.frame_count(), white.frame_count());
  const std::uint32_t kWhitePixel = engine::Image::pack(255, 255, 255, 255);
  for (int f = 0; f < dark.frame_count(); ++f) {
    const engine::Image& d = dark.frames[static_cast<std::size_t>(f)];
    const engine::Image& w = white.frames[static_cast<std::size_t>(f)];
    for (int y = 0; y < d.height; ++y) {
      for (int x = 0; x < d.width; ++x) {
        ASSERT_EQ(visible(d, x, y), visible(w, x, y)) << "glyph " << f;
        if (visible(w, x, y)) {
          // Compares the whole packed value, so a white glyph may not have softened,
          // half-transparent edges.
          EXPECT_EQ(w.at(x, y), kWhitePixel) << "glyph " << f;
        }
      }
    }
  }
}

// The HUD writes counts as "@" + digits: the coin must not be narrower than a digit.
TEST(GameAssets, BigFontCoinAndStarsAreDistinctGlyphs) {
  // A character's position here is its frame number: the space is 0, '0' is 15, '@' is 25 and 'A'
  // is 26. The string is UTF-32 so that signs such as the euro take one position each; in UTF-8
  // they would shift every later index.
  const std::u32string order = U" !#$%&'()*+,-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ£€¥рÉÊ";
  const Sprite& big = sprite("s_font_big");
  ASSERT_EQ(order.size(), 58u);
  // Pass only characters found in the order string: find() gives npos for others, which is no
  // valid frame index.
  auto frame = [&](char32_t c) { return big.frames[order.find(c)].pixels; };
  // Identical pixel buffers collapse into one set entry, so two marks drawn alike bring the size
  // below six.
  std::set<std::vector<std::uint32_t>> marks = {frame(U'\''), frame(U'('), frame(U')'),
                                                frame(U'*'),  frame(U'@'), frame(U'+')};
  EXPECT_EQ(marks.size(), 6u);
  // Right edges can stand for widths because FontGlyphs checks that each non-space glyph begins at
  // column 0.
  EXPECT_GE(extent(big.frames[order.find(U'@')]).right, extent(big.frames[order.find(U'0')]).right);
}

TEST(GameAssets, ZorbelCollidesAsAnEightByEightSquareAboutItsOrigin) {
  for (const char* name : {"s_zorbel", "s_zorbel_dead"}) {
    const Sprite& s = sprite(name);
    EXPECT_EQ(s.xorigin, 6) << name;
    EXPECT_EQ(s.yorigin, 6) << name;
    EXPECT_EQ(s.mask.left, 2) << name;
    EXPECT_EQ(s.mask.top, 2) << name;
    EXPECT_EQ(s.mask.right, 10) << name;
    EXPECT_EQ(s.mask.bottom, 10) << name;
    // Symmetric about the origin, a half-width of a whole number of 2-pixel steps (8 room
    // pixels at scale 4), the bottom below the origin.
    double half = s.xorigin - s.mask.left;
    // With the values above, 6 - 2 = 4 on the left must equal 10 - 6 = 4 on the right.
    EXPECT_EQ(s.mask.right - s.xorigin, half) << name;
    EXPECT_EQ(static_cast<int>(half) % 2, 0) << name;
    EXPECT_GT(s.mask.bottom, s.yorigin) << name;
    // What is drawn stands on the rectangle's bottom: no floating, no sinking into the ground.
    for (const engine::Image& f : s.frames) EXPECT_EQ(extent(f).bottom, s.mask.bottom - 1) << name;
  }
  EXPECT_GE(sprite("s_zorbel").frame_count(), 4);
  EXPECT_EQ(sprite("s_zorbel_dead").frame_count(), 1);
}

TEST(GameAssets, LogoIsAboutSeventyPixelsWideAndCentred) {
  const Sprite& s = sprite("s_logo");
  EXPECT_GE(s.width, 64);
  EXPECT_LE(s.width, 72);
  // Dividing by 2.0 keeps the half for an odd width: 65 needs an origin of 32.5, not 32.
  EXPECT_EQ(s.xorigin, s.width / 2.0);
  EXPECT_EQ(s.yorigin, s.height / 2.0);
}

TEST(GameAssets, TerrainBlobSetsFillTheirCell) {
  for (const char* family : {"s_dirt_dry_", "s_dirt_wet_", "s_stone_"}) {
    for (int v = 1; v <= 4; ++v) {
      std::string name = family + std::to_string(v);
      const Sprite& s = sprite(name);
      // A neighbourhood is turned into a frame index by the blob table, so each set needs a frame
      // for every index it can give.
      EXPECT_EQ(s.frame_count(), engine::blob::kFrameCount) << name;
      EXPECT_EQ(s.width, 8) << name;
      EXPECT_EQ(s.height, 8) << name;
      EXPECT_EQ(s.xorigin, 4) << name;
      EXPECT_EQ(s.yorigin, 4) << name;
      EXPECT_EQ(s.mask.left, 0) << name;
      EXPECT_EQ(s.mask.top, 0) << name;
      EXPECT_EQ(s.mask.right, 8) << name;
      EXPECT_EQ(s.mask.bottom, 8) << name;
      // A cell inside the mass (frame 43) is ground all over, without a hole.
      const engine::Image& inside = s.frames[43];
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_TRUE(visible(inside, x, y)) << name;
      }
    }
  }
}

TEST(GameAssets, FillSheetsAreOpaqueAndLargeEnoughForEveryWindow) {
  for (const char* name : {"tiles_dirt_solid", "tiles_stone_solid"}) {
    const Sprite& s = sprite(name);
    EXPECT_EQ(s.frame_count(), 1) << name;
    EXPECT_GE(s.width, 12) << name;
    EXPECT_GE(s.height, 12) << name;
    // Stricter than visible(): alpha must be exactly 255, so nothing behind the fill can show
    // through.
    for (std::uint32_t p : s.frames[0].pixels) EXPECT_EQ(p >> 24, 255u) << name;
  }
}

// List each name once. A repeated name would add the same samples again, and the count of distinct
// sounds would fall short of the list's size.
const std::vector<std::string> kSoundNames = {"sound_coin",      "sound_jump",     "sound_death",
                                              "sound_ghost",     "sound_shot",     "sound_explosion",
                                              "sound_spare_6",   "sound_spare_7",  "sound_title_button",
                                              "sound_popper",    "sound_leap",     "sound_splash",
                                              "sound_click",     "sound_spare_14", "sound_offer_chime",
                                              "snd_money_shake", "snd_ui_tick",    "snd_gong",
                                              "ui_yay",          "snd_o_well",     "snd_ui_100",
                                              "snd_ui_update"};

TEST(GameAssets, EverySoundExistsAndIsItsOwn) {
  std::set<std::vector<std::int16_t>> distinct;
  for (const std::string& name : kSoundNames) {
    const engine::Sound* s = assets().sound(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->name, name);
    EXPECT_EQ(s->sample_rate, engine::synth::kSampleRate) << name;
    EXPECT_FALSE(s->pcm().empty()) << name;
    // The length known before rendering (what a run without a sound device times sounds
    // by) is the length rendered.
    EXPECT_EQ(s->frames(), s->pcm().size()) << name;
    EXPECT_LE(s->seconds(), 3.0) << name << " is too long for an effect";
    // Sounds are compared by their rendered samples, so two names with the same audio count as
    // one.
    distinct.insert(s->pcm());
  }
  EXPECT_EQ(distinct.size(), kSoundNames.size());
}

TEST(GameAssets, EverySoundIsInTheOneLoudnessRange) {
  // The limiter may shave a little off the loudest moment; nothing may stand out.
  const double lo = engine::synth::kTargetLoudness * engine::synth::kMinVolume * 0.9;
  const double hi = engine::synth::kTargetLoudness * 1.02;
  // Walks the library's own names instead of kSoundNames, so a newly added sound is held to the
  // range without being listed here.
  for (const std::string& name : assets().sound_names()) {
    const engine::Sound* s = assets().sound(name);
    double loud = engine::synth::loudness(*s);
    EXPECT_GE(loud, lo) << name;
    EXPECT_LE(loud, hi) << name;
    // Finds the sample furthest from zero on either side. The values widen to int before std::abs,
    // so -32768 gives 32768 without overflow.
    auto peak = std::max_element(s->pcm().begin(), s->pcm().end(),
                                 [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    // The ceiling is a fraction of full scale. The cast drops the fraction and the extra 1 leaves
    // room for rounding: a ceiling of 0.5 would give 16383 + 1 = 16384.
    EXPECT_LE(std::abs(*peak), static_cast<int>(engine::synth::kPeakCeiling * 32767) + 1) << name;
  }
}

}  // namespace
