// The mixer back end, on SDL's silent drivers so that no test makes a noise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/sdl_audio.h"

namespace {

using engine::SdlAudio;
using engine::Sound;

// The samples form a sawtooth that climbs in steps of 200 from -10000 to 9800 and starts again
// every 100 samples, which stays well within 16 bits.
Sound make_sound(const char* name, double seconds) {
  Sound s;
  s.name = name;
  s.samples.resize(static_cast<std::size_t>(seconds * s.sample_rate));
  for (std::size_t i = 0; i < s.samples.size(); ++i)
    s.samples[i] = static_cast<std::int16_t>((i % 100) * 200 - 10000);
  return s;
}

// SDL reads the variable when its audio starts, so it must be set before open. The final 1
// replaces a value already in the environment. Three channels match the fixture of the null back
// end's tests.
std::unique_ptr<SdlAudio> open_silent(std::string* why) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return SdlAudio::open(why, 3);
}

TEST(SdlAudio, PlaysStealsAndStopsLikeTheNullBackEnd) {
  std::string why;
  auto audio = open_silent(&why);
  if (!audio) GTEST_SKIP() << "no audio device here: " << why;
  // Five seconds keep these four from ending by themselves while the test runs. The music is
  // shorter but loops.
  Sound a = make_sound("a", 5), b = make_sound("b", 5), c = make_sound("c", 5), d = make_sound("d", 5);
  Sound music = make_sound("music", 0.5);
  audio->play(music, 1, true);
  audio->play(a, 3, false);
  audio->play(b, 2, false);
  EXPECT_TRUE(audio->is_playing(music));
  EXPECT_TRUE(audio->is_playing(a));
  audio->play(c, 2, false);  // takes b's channel; the music keeps its own
  EXPECT_TRUE(audio->is_playing(c));
  EXPECT_FALSE(audio->is_playing(b));
  EXPECT_TRUE(audio->is_playing(music));
  // The channels that may be taken hold a at 3 and c at 2, both above 1. The music is also at 1
  // but loops, so it stays.
  audio->play(d, 1, false);  // everything else matters more
  EXPECT_FALSE(audio->is_playing(d));
  audio->set_master_gain(0);
  EXPECT_EQ(audio->master_gain(), 0);
  audio->set_master_gain(1);
  audio->stop(music);
  EXPECT_FALSE(audio->is_playing(music));
  audio->stop_all();
  EXPECT_FALSE(audio->is_playing(a));
  EXPECT_FALSE(audio->is_playing(c));
}

TEST(SdlAudio, AnEmptySoundIsIgnored) {
  std::string why;
  auto audio = open_silent(&why);
  if (!audio) GTEST_SKIP() << "no audio device here: " << why;
  Sound empty;
  empty.name = "empty";
  audio->play(empty, 2, false);
  EXPECT_FALSE(audio->is_playing(empty));
}

TEST(SdlAudio, ReportsWhyWhenNoDeviceOpens) {
  // SDL knows no driver of this name, so open must return null and fill in the reason. The
  // variable is removed at the end so that it does not reach later tests in this process.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::string why;
  auto audio = SdlAudio::open(&why);
  EXPECT_EQ(audio, nullptr);
  EXPECT_FALSE(why.empty());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
