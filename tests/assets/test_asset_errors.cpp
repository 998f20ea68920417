// A mistake in an asset names its file and line, and no input brings the game down.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/game_assets.h"
#include "tests/assets/inline_libraries.h"

namespace {

using engine::AssetError;
using engine::AssetSource;

// Feeds small broken libraries to the parser and compares the start of the error with an expected
// file, line and reason. One parameterised test serves the sprite, palette and sound tables, so a
// new mistake needs only another entry. A second test damages the game's embedded files with a
// fixed random sequence and accepts either a clean parse or an error that names one of the files
// passed in. AssetError is the only exception that either test catches, so anything else that is
// thrown fails it.
struct Bad {
  const char* what;
  std::vector<AssetSource> files;  // the palette is added in front
  const char* message;             // expected at the start of the error
};

// The test framework prints a parameter through this operator, so a failure shows the short
// description instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Bad& b) {
  return os << b.what;
}

class MalformedAsset : public testing::TestWithParam<Bad> {};

TEST_P(MalformedAsset, IsReportedWithFileAndLine) {
  const Bad& b = GetParam();
  // The palette goes first, so the sprites can use its codes, and the palette cases can clash with
  // its code 'k' and its name 'white'.
  std::vector<AssetSource> files = {{"palette.pal", asset_test::kPalette}};
  files.insert(files.end(), b.files.begin(), b.files.end());
  try {
    engine::Assets::parse(files);
    // FAIL records the failure and returns from the test; it does not end up in the handler below.
    FAIL() << "no error for: " << b.what;
  } catch (const AssetError& e) {
    // Only as many characters as the expected text has are compared, so an entry may stop before
    // the variable end of a message. An error shorter than the expected text still fails.
    EXPECT_EQ(std::string(e.what()).substr(0, std::string(b.message).size()), b.message) << e.what();
  }
}

const std::string kTwoRows = "sprite s_a\n  size 2 2\n  frame\n    kk\n    kk\nend\n";

INSTANTIATE_TEST_SUITE_P(
    Sprites, MalformedAsset,
    testing::Values(Bad{"short row",
                        {{"sprites/s_coin.spr",
                          "sprite s_coin\n  size 8 2\n  frame\n    kkkkkkkk\n    kkkkkkk\nend\n"}},
                        "sprites/s_coin.spr:5: row has 7 pixels, expected 8"},
                    Bad{"unknown code",
                        {{"sprites/a.spr", "sprite s_a\n  size 4 1\n  frame\n    kkXk\nend\n"}},
                        "sprites/a.spr:4: unknown palette code 'X' in row"},
                    Bad{"missing row",
                        {{"sprites/a.spr", "sprite s_a\n  size 2 3\n  frame\n    kk\n    kk\nend\n"}},
                        "sprites/a.spr:6: frame 0 needs 3 rows, got 2"},
                    Bad{"row too many",
                        {{"sprites/a.spr", "sprite s_a\n  size 2 1\n  frame\n    kk\n    kk\nend\n"}},
                        "sprites/a.spr:5: row 'kk' outside a frame"},
                    Bad{"duplicate",
                        {{"sprites/a.spr", kTwoRows}, {"sprites/b.spr", "\n" + kTwoRows}},
                        "sprites/b.spr:2: sprite 's_a' is already defined at sprites/a.spr:1"},
                    Bad{"bad number",
                        {{"sprites/a.spr", "sprite s_a\n  size 8 x\nend\n"}},
                        "sprites/a.spr:2: bad whole number 'x' for height"},
                    Bad{"size too big",
                        {{"sprites/a.spr", "sprite s_a\n  size 8 100000\nend\n"}},
                        "sprites/a.spr:2: height 100000 is outside"},
                    Bad{"too many pixels",
                        {{"sprites/a.spr", "sprite s_a\n  size 256 256\n  frames 100\nend\n"}},
                        "sprites/a.spr:3: more than 4194304 pixels in one sprite"},
                    Bad{"unknown directive",
                        {{"sprites/a.spr", "sprite s_a\n  size 2 2\n  colour 3\nend\n"}},
                        "sprites/a.spr:3: unknown directive 'colour'"},
                    Bad{"unknown top level",
                        {{"sprites/a.spr", "# art\nsprit s_a\n"}},
                        "sprites/a.spr:2: unknown directive 'sprit'"},
                    Bad{"not closed",
                        {{"sprites/a.spr", "sprite s_a\n  size 1 1\n  frame\n    k\n"}},
                        "sprites/a.spr:1: 's_a' is not closed by end"},
                    Bad{"no frames",
                        {{"sprites/a.spr", "sprite s_a\n  size 1 1\nend\n"}},
                        "sprites/a.spr:1: sprite 's_a' has no frames"},
                    Bad{"size after frames",
                        {{"sprites/a.spr", "sprite s_a\n  size 1 1\n  frame\n    k\n  size 2 2\nend\n"}},
                        "sprites/a.spr:5: size must come before the frames"},
                    Bad{"copy of a later frame",
                        {{"sprites/a.spr", "sprite s_a\n  size 1 1\n  frame\n    k\n  frame 1\nend\n"}},
                        "sprites/a.spr:5: frame 1 does not exist yet"},
                    Bad{"unknown transform",
                        {{"sprites/a.spr", "sprite s_a\n  size 1 1\n  frame\n    k\n  frame 0 spin\nend\n"}},
                        "sprites/a.spr:5: unknown transform 'spin'"},
                    Bad{"keep in a frame",
                        {{"sprites/a.spr", "sprite s_a\n  size 2 1\n  frame\n    k-\nend\n"}},
                        "sprites/a.spr:4: '-' (keep) is only allowed"},
                    Bad{"empty mask",
                        {{"sprites/a.spr", "sprite s_a\n  size 2 1\n  mask 1 0 1 1\nend\n"}},
                        "sprites/a.spr:3: mask is empty"},
                    Bad{"bad pair",
                        {{"sprites/a.spr", kTwoRows + "derive s_b from s_a\n  map k>\nend\n"}},
                        "sprites/a.spr:8: bad colour pair 'k>'"},
                    Bad{"derive from missing",
                        {{"sprites/a.spr", kTwoRows + "derive s_b from s_missing\nend\n"}},
                        "sprites/a.spr:7: derive from unknown sprite 's_missing'"},
                    Bad{"derive cycle",
                        {{"sprites/a.spr", "derive s_a from s_b\nend\nderive s_b from s_a\nend\n"}},
                        "sprites/a.spr:1: sprite 's_a' is built from itself"},
                    Bad{"unknown colour map",
                        {{"sprites/a.spr", kTwoRows + "derive s_b from s_a\n  map spooky\nend\n"}},
                        "sprites/a.spr:8: unknown colour map 'spooky'"},
                    Bad{"like missing",
                        {{"sprites/a.spr", "blob s_a\n  like s_b\nend\n"}},
                        "sprites/a.spr:2: like unknown sprite 's_b'"},
                    Bad{"like a plain sprite",
                        {{"sprites/a.spr", kTwoRows + "blob s_b\n  like s_a\nend\n"}},
                        "sprites/a.spr:8: 's_a' is not a blob"},
                    Bad{"like another size",
                        {{"sprites/a.spr", "blob s_a\n  size 4 4\nend\nblob s_b\n  like s_a\nend\n"}},
                        "sprites/a.spr:5: 's_a' is 4x4, this blob 8x8"},
                    Bad{"fill from missing",
                        {{"sprites/a.spr", "blob s_a\n  fill from tiles_none 0 0\nend\n"}},
                        "sprites/a.spr:2: fill from unknown sprite 'tiles_none'"},
                    Bad{"trim of the wrong width",
                        {{"sprites/a.spr", "blob s_a\n  top 1\n    kkk\nend\n"}},
                        "sprites/a.spr:3: row has 3 pixels, expected 8"},
                    Bad{"bad corner",
                        {{"sprites/a.spr", "blob s_a\n  corner up 1\n    k\nend\n"}},
                        "sprites/a.spr:2: bad corner 'up'"}));

INSTANTIATE_TEST_SUITE_P(
    Palettes, MalformedAsset,
    testing::Values(
        Bad{"bad colour", {{"extra.pal", "x spare 12345\n"}}, "extra.pal:1: bad colour '12345'"},
        Bad{"reserved code", {{"extra.pal", "\n. dot 000000\n"}}, "extra.pal:2: colour code '.' is reserved"},
        Bad{"code taken", {{"extra.pal", "k ink 000000\n"}}, "extra.pal:1: colour code 'k' is already used"},
        Bad{"name taken",
            {{"extra.pal", "x white fefefe\n"}},
            "extra.pal:1: colour name 'white' is already used"},
        Bad{"missing field", {{"extra.pal", "x spare\n"}}, "extra.pal:1: expected: CODE NAME RRGGBB"}));

// The "duplicate" entry puts this same text in two files, so the error has to name both places.
const std::string kBeep = "sound s_beep\n  wave square\nend\n";

// Limits on a whole sound are reported at its opening line, because they depend on several of its
// lines. A length of 1 s repeated 64 times at 1 s steps ends at 64 + 1 = 65 s, over the limit of
// 30. A length of 5 s repeated 64 times at 0.1 s steps ends after only 11.4 s, but its overlapping
// voices add up to more than 300 s, over the limit of 240.
INSTANTIATE_TEST_SUITE_P(
    Sounds, MalformedAsset,
    testing::Values(Bad{"unknown wave",
                        {{"sounds/a.snd", "sound s\n  length 0.1\n  wave sawtooth\nend\n"}},
                        "sounds/a.snd:3: unknown wave 'sawtooth'"},
                    Bad{"volume too loud",
                        {{"sounds/a.snd", "sound s\n  volume 2\nend\n"}},
                        "sounds/a.snd:2: volume '2' is outside 0.5 to 1"},
                    Bad{"bad pitch",
                        {{"sounds/a.snd", "sound s\n  pitch H4\nend\n"}},
                        "sounds/a.snd:2: bad number 'H4' for pitch"},
                    Bad{"too long",
                        {{"sounds/a.snd", "sound s\n  length 40\nend\n"}},
                        "sounds/a.snd:2: length '40' is outside 0 to 30"},
                    Bad{"repeats too long",
                        {{"sounds/a.snd", "sound s\n  length 1\n  repeat 64 1\nend\n"}},
                        "sounds/a.snd:1: 's' lasts 65 s, longer than 30"},
                    Bad{"too much work",
                        {{"sounds/a.snd", "sound s\n  length 5\n  repeat 64 0.1\nend\n"}},
                        "sounds/a.snd:1: 's' asks for more than 240 s of voices"},
                    Bad{"not closed",
                        {{"sounds/a.snd", "\nsound s\n  wave sine\n"}},
                        "sounds/a.snd:2: 's' is not closed by end"},
                    Bad{"silent",
                        {{"sounds/a.snd", "sound s\n  level 0\nend\n"}},
                        "sounds/a.snd:1: sound 's' makes no sound"},
                    Bad{"duplicate",
                        {{"sounds/a.snd", kBeep}, {"sounds/b.snd", kBeep}},
                        "sounds/b.snd:1: sound 's_beep' is already defined at sounds/a.snd:1"},
                    Bad{"bad note",
                        {{"sounds/a.snd", "music m\n  track\n  notes C5 X9\nend\n"}},
                        "sounds/a.snd:3: bad note 'X9'"},
                    Bad{"bad beats",
                        {{"sounds/a.snd", "music m\n  track\n  notes C5:z\nend\n"}},
                        "sounds/a.snd:3: bad number 'z' for note length in beats"},
                    Bad{"notes without a track",
                        {{"sounds/a.snd", "music m\n  notes C5\nend\n"}},
                        "sounds/a.snd:2: 'notes' needs a track above it"},
                    Bad{"a voice line before the first track",
                        {{"sounds/a.snd", "music m\n  delay 0.5\n  track\n  notes C5\nend\n"}},
                        "sounds/a.snd:2: unknown directive 'delay' in music"},
                    Bad{"pitch in a track",
                        {{"sounds/a.snd", "music m\n  track\n  pitch 440\nend\n"}},
                        "sounds/a.snd:3: 'pitch' is not used in a track"},
                    Bad{"track without notes",
                        {{"sounds/a.snd", "music m\n  track\n  wave sine\nend\n"}},
                        "sounds/a.snd:1: music 'm' has a track without notes"},
                    Bad{"unknown directive",
                        {{"sounds/a.snd", "sound s\n  loudness 3\nend\n"}},
                        "sounds/a.snd:2: unknown directive 'loudness' in sound"},
                    Bad{"unknown kind", {{"readme.txt", "hello"}}, "readme.txt:1: unknown kind of asset"}));

// A small, fixed random source, so that a failure can be replayed.
struct Lcg {
  // The whole state is this one number, so the same starting value always gives the same sequence.
  std::uint64_t s;
  std::uint32_t next() {
    // The product wraps modulo 2^64, which is well defined for unsigned numbers and is part of the
    // generator.
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // The shift keeps the upper 31 bits, because the low bits of such a generator repeat after
    // short periods.
    return static_cast<std::uint32_t>(s >> 33);
  }
  // The result lies in 0 to n - 1; for n = 0 it is 0 and draws no number, which avoids a division
  // by zero.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : next() % n; }
};

// The text arrives by value, so the edits touch a copy and the embedded source stays whole for
// later rounds.
std::string mutate(std::string text, Lcg& rng) {
  // The alphabet favours characters and words with a meaning in the asset formats, so that damage
  // often gets past the first checks. The last three bytes are a two-byte UTF-8 letter and 0xFF,
  // which is never valid UTF-8.
  static const std::string kAlphabet = " \t\n.-#>:kwr0123456789end frame size top\xC3\xA9\xFF";
  int edits = 1 + static_cast<int>(rng.below(4));
  // There are one to four edits. The loop also stops once the text is empty, since no position is
  // left to edit.
  for (int e = 0; e < edits && !text.empty(); ++e) {
    std::size_t at = rng.below(text.size());
    switch (rng.below(5)) {
      case 0:
        // The count of 1 to 20 may run past the end; erase then removes only what is there.
        text.erase(at, 1 + rng.below(20));
        break;
      case 1:
        text[at] = kAlphabet[rng.below(kAlphabet.size())];
        break;
      case 2:
        text.insert(at, 1, kAlphabet[rng.below(kAlphabet.size())]);
        break;
      case 3:
        // This cuts the file off at the position, as if it had been saved only in part; position 0
        // empties it.
        text.resize(at);
        break;
      default: {
        std::size_t from = rng.below(text.size());
        // substr makes a separate copy, so a text can be inserted into itself. The piece has 0 to
        // 39 characters, fewer near the end, and an empty piece changes nothing.
        text.insert(at, text.substr(from, rng.below(40)));
        break;
      }
    }
  }
  return text;
}

// Damaged copies of the game's own files: each either parses or names its file and line.
TEST(MalformedAsset, DamagedGameFilesNeverCrash) {
  const auto& real = zh_assets::embedded_sources();
  // All rounds draw from one sequence, so a given round's damage depends on every round before it.
  // Replaying a failure means running the loops from the start.
  Lcg rng{12345};
  constexpr int kRounds = 40;
  for (std::size_t target = 0; target < real.size(); ++target) {
    const bool sound = real[target].path.ends_with(".snd");
    for (int round = 0; round < kRounds; ++round) {
      std::vector<AssetSource> files;
      // A damaged sound file is parsed by itself. For any other target all files except the sounds
      // go in, in their usual order, and only the target is damaged.
      for (std::size_t i = 0; i < real.size(); ++i) {
        // Sounds stand alone; sprites need the palette and each other.
        if (sound ? i != target : real[i].path.ends_with(".snd")) continue;
        files.push_back(real[i]);
        if (i == target) files.back().text = mutate(files.back().text, rng);
      }
      try {
        // Damage may leave a valid library, so a parse that returns normally passes.
        engine::Assets::parse(files);
      } catch (const AssetError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find(':'), std::string::npos) << msg;
        bool named = false;
        // rfind with position 0 only tests whether the message begins with the path. Any file
        // passed in may be the one named, because damage in one can surface in another: a sprite
        // renamed in its own file breaks a derive elsewhere.
        for (const AssetSource& f : files) named = named || msg.rfind(f.path + ":", 0) == 0;
        EXPECT_TRUE(named) << msg;
      }
    }
  }
}

}  // namespace
