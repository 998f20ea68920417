// What the sound format promises: lengths, pitches, loops and one loudness for all.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth.h"
#include "tests/assets/asset_test_util.h"

namespace {

using engine::synth::kSampleRate;

const engine::Sound& only(const engine::Assets& lib, const char* name) {
  const engine::Sound* s = lib.sound(name);
  if (s == nullptr) throw std::runtime_error(std::string("missing ") + name);
  return *s;
}

// Upward zero crossings between two times: the pitch of a plain wave, times the span.
int crossings(const engine::Sound& s, double from, double to) {
  int n = 0;
  auto a = static_cast<std::size_t>(from * kSampleRate);
  auto b = std::min(s.pcm().size(), static_cast<std::size_t>(to * kSampleRate));
  for (std::size_t i = a + 1; i < b; ++i) {
    if (s.pcm()[i - 1] < 0 && s.pcm()[i] >= 0) ++n;
  }
  return n;
}

TEST(SoundFormat, LastsItsLengthPlusItsRelease) {
  auto lib = asset_test::sounds(R"(
sound s
  wave sine
  pitch 440
  length 0.1
  envelope 0.01 0.02 0.5 0.05
end
)");
  EXPECT_NEAR(only(lib, "s").seconds(), 0.15, 1.0 / kSampleRate);
}

TEST(SoundFormat, StepsHoldEachPitchInTurn) {
  auto lib = asset_test::sounds(R"(
sound s
  wave sine
  steps A4 A5
  step 0.1
  length 0.2
  envelope 0 0 1 0.01
end
)");
  const engine::Sound& s = only(lib, "s");
  EXPECT_NEAR(crossings(s, 0.0, 0.1), 44, 2);
  EXPECT_NEAR(crossings(s, 0.1, 0.2), 88, 2);
}

TEST(SoundFormat, RepeatsPlayOneAfterAnother) {
  auto lib = asset_test::sounds(R"(
sound s
  wave square
  length 0.02
  envelope 0 0 1 0.01
  delay 0.01
  repeat 5 0.1 1 2
end
)");
  EXPECT_NEAR(only(lib, "s").seconds(), 0.01 + 4 * 0.1 + 0.03, 2.0 / kSampleRate);
}

TEST(SoundFormat, EverySoundIsBroughtToTheSameLoudnessBeforeItsVolume) {
  auto lib = asset_test::sounds(R"(
sound quiet
  wave square
  level 0.05
end
sound loud
  wave square
  level 1
end
sound half
  wave square
  level 1
  volume 0.5
end
)");
  double quiet = engine::synth::loudness(only(lib, "quiet"));
  double loud = engine::synth::loudness(only(lib, "loud"));
  EXPECT_NEAR(quiet, engine::synth::kTargetLoudness, 0.002);
  EXPECT_NEAR(loud, engine::synth::kTargetLoudness, 0.002);
  EXPECT_NEAR(engine::synth::loudness(only(lib, "half")), loud / 2, 0.002);
}

TEST(SoundFormat, NoiseRendersTheSameEveryTime) {
  const char* text = R"(
sound s
  wave noise
  lowpass 2000 300
  length 0.1
end
)";
  EXPECT_EQ(only(asset_test::sounds(text), "s").pcm(), only(asset_test::sounds(text), "s").pcm());
}

TEST(SoundFormat, MusicLastsWholeBeatsAndFoldsItsTailOntoTheStart) {
  auto lib = asset_test::sounds(R"(
music tune
  tempo 120
  track
    wave triangle
    envelope 0.005 0.05 0.7 0.2
    gate 1
    notes r C5:1
  track
    wave square 0.25
    notes r:0.5 E4:0.5 G4:0.25 r:0.25
end
)");
  const engine::Sound& s = only(lib, "tune");
  // Two beats at 120 a minute, whatever rings on after the last note.
  EXPECT_EQ(s.pcm().size(), static_cast<std::size_t>(kSampleRate));
  // The first beat is a rest in both tracks, yet the last note's release sounds there,
  // so the loop has no gap and no click.
  int ringing = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.1 * kSampleRate); ++i) ringing += s.pcm()[i] != 0;
  EXPECT_GT(ringing, 1000);
}

TEST(SoundFormat, NoteNamesAreEqualTempered) {
  EXPECT_DOUBLE_EQ(engine::synth::note_hz("A4"), 440.0);
  EXPECT_NEAR(engine::synth::note_hz("C4"), 261.626, 0.001);
  EXPECT_DOUBLE_EQ(engine::synth::note_hz("A#4"), engine::synth::note_hz("Bb4"));
  EXPECT_DOUBLE_EQ(engine::synth::note_hz("A5"), 880.0);
  for (const char* bad : {"", "A", "H4", "A44", "a4", "C#", "4"})
    EXPECT_EQ(engine::synth::note_hz(bad), 0) << bad;
}

}  // namespace
