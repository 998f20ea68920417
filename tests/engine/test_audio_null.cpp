// The recording audio back end: channels, priorities and endings as the player hears them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/audio/null_audio.h"

namespace {

using engine::NullAudio;
using engine::Sound;

// The samples are one constant level, and only their count matters. It is seconds times the
// sample_rate that Sound starts with, cut to a whole number, so 0.1 gives a tenth of a second.
Sound make_sound(const char* name, double seconds) {
  Sound s;
  s.name = name;
  s.samples.assign(static_cast<std::size_t>(seconds * s.sample_rate), 1000);
  return s;
}

// A mixer of three channels shows stealing without sixteen plays per test.
class NullAudioTest : public testing::Test {
 protected:
  NullAudio audio{3, NullAudio::Log::kept};
  Sound a = make_sound("a", 1.0);
  Sound b = make_sound("b", 1.0);
  Sound c = make_sound("c", 1.0);
  Sound d = make_sound("d", 1.0);
  Sound music = make_sound("music", 2.0);
};

TEST_F(NullAudioTest, LogsEveryPlayWithItsPriorityAndLoop) {
  audio.play(a, 2, false);
  audio.play(music, 1, true);
  // Each entry reads name, priority, loop, started. Both sounds find a free channel, so both end
  // in true.
  EXPECT_EQ(audio.log(), (std::vector<NullAudio::Play>{{"a", 2, false, true}, {"music", 1, true, true}}));
  // take_log hands the entries over and leaves the log empty, while clear_log below just drops
  // them.
  EXPECT_EQ(audio.take_log().size(), 2u);
  EXPECT_TRUE(audio.log().empty());
  audio.play(b, 3, false);
  audio.clear_log();
  EXPECT_TRUE(audio.log().empty());
}

TEST_F(NullAudioTest, ANewSoundTakesTheChannelOfTheLeastImportantOne) {
  audio.play(a, 3, false);
  audio.play(b, 2, false);
  audio.play(c, 5, false);
  EXPECT_EQ(audio.channels_in_use(), 3);
  audio.play(d, 2, false);  // b has the lowest priority, and it is not above d's
  EXPECT_TRUE(audio.is_playing(d));
  EXPECT_FALSE(audio.is_playing(b));
  EXPECT_TRUE(audio.is_playing(a));
  EXPECT_TRUE(audio.is_playing(c));
  EXPECT_TRUE(audio.log().back().started);
}

TEST_F(NullAudioTest, ASoundLessImportantThanEverythingPlayingIsNotPlayed) {
  audio.play(a, 3, false);
  audio.play(b, 4, false);
  audio.play(c, 5, false);
  // The lowest priority playing is a's 3, which is above d's 2, so no channel is given up. The
  // request is still logged, with started false.
  audio.play(d, 2, false);
  EXPECT_FALSE(audio.is_playing(d));
  EXPECT_TRUE(audio.is_playing(a));
  EXPECT_FALSE(audio.log().back().started);
}

// All four have priority 2, so age decides: a was started first and loses its channel to d.
TEST_F(NullAudioTest, AmongEqualsTheOldestGivesWay) {
  audio.play(a, 2, false);
  audio.play(b, 2, false);
  audio.play(c, 2, false);
  audio.play(d, 2, false);
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_TRUE(audio.is_playing(b));
  EXPECT_TRUE(audio.is_playing(d));
}

// At priority 1 the music would be the first to go if looping sounds could be displaced. The
// choice is made among the others, where a is the oldest at priority 2.
TEST_F(NullAudioTest, LoopingMusicKeepsItsChannelWhileItPlays) {
  audio.play(music, 1, true);
  audio.play(a, 2, false);
  audio.play(b, 2, false);
  audio.play(c, 2, false);  // takes a's channel, not the music's, although the music is lower
  EXPECT_TRUE(audio.is_playing(music));
  EXPECT_FALSE(audio.is_playing(a));
  audio.advance(10);  // far past the music's length: a loop does not end by itself
  EXPECT_TRUE(audio.is_playing(music));
  EXPECT_FALSE(audio.is_playing(c));
  audio.stop(music);
  EXPECT_FALSE(audio.is_playing(music));
}

TEST_F(NullAudioTest, SoundsEndInGameTime) {
  Sound short_one = make_sound("short", 0.1);
  audio.play(short_one, 2, false);
  audio.play(a, 2, false);
  audio.advance(1.0 / 60);
  EXPECT_TRUE(audio.is_playing(short_one));
  // One frame has passed, and six more make 7/60, about 0.117 s. That is clearly past 0.1 s, so
  // rounding at exactly six frames cannot decide the result.
  for (int frame = 0; frame < 6; ++frame) audio.advance(1.0 / 60);
  EXPECT_FALSE(audio.is_playing(short_one));
  EXPECT_TRUE(audio.is_playing(a));
  // The long sound has now had about 1.117 s of its 1.0 s.
  audio.advance(1.0);
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_EQ(audio.channels_in_use(), 0);
}

TEST_F(NullAudioTest, PlayingTheSameSoundTwiceUsesTwoChannelsAndStopEndsBoth) {
  audio.play(a, 2, false);
  audio.play(a, 2, false);
  audio.play(b, 2, false);
  EXPECT_EQ(audio.channels_in_use(), 3);
  // One stop ends each channel that plays the sound, not just the latest, and leaves b alone.
  audio.stop(a);
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_TRUE(audio.is_playing(b));
  audio.stop_all();
  EXPECT_EQ(audio.channels_in_use(), 0);
}

// Values outside 0 to 1 are clamped, not refused: 3 becomes 1 and -1 becomes 0.
TEST_F(NullAudioTest, MasterGainIsKeptWithinSilenceAndFull) {
  EXPECT_EQ(audio.master_gain(), 1);
  audio.set_master_gain(0);
  EXPECT_EQ(audio.master_gain(), 0);
  audio.play(a, 2, false);  // muted sounds still take their channel, as with the mixer
  EXPECT_TRUE(audio.is_playing(a));
  audio.set_master_gain(3);
  EXPECT_EQ(audio.master_gain(), 1);
  audio.set_master_gain(-1);
  EXPECT_EQ(audio.master_gain(), 0);
}

TEST(NullAudio, HasSixteenChannelsByDefault) {
  NullAudio audio;
  EXPECT_EQ(audio.channel_count(), 16);
  std::vector<Sound> sounds;
  sounds.reserve(17);
  // All seventeen sounds share the name "s" and the priority 2. The seventeenth takes the channel
  // of sounds[0], the oldest, and the last two checks hold only if sounds are told apart by
  // something other than their name.
  for (int i = 0; i < 17; ++i) sounds.push_back(make_sound("s", 1.0));
  for (const Sound& s : sounds) audio.play(s, 2, false);
  EXPECT_EQ(audio.channels_in_use(), 16);
  EXPECT_FALSE(audio.is_playing(sounds[0]));
  EXPECT_TRUE(audio.is_playing(sounds[16]));
}

// The game's stand-in for a missing device plays for as long as the game runs: it keeps no
// request, yet takes and frees channels exactly as a logging back end does.
TEST(NullAudio, WithoutALogKeepsNoRequestAndPlaysAlike) {
  NullAudio stand_in(3);
  NullAudio logged(3, NullAudio::Log::kept);
  const std::vector<Sound> sounds = {make_sound("jump", 0.25), make_sound("coin", 0.5),
                                     make_sound("music", 2.0)};
  for (int frame = 0; frame < 20'000; ++frame) {
    const Sound& s = sounds[static_cast<std::size_t>(frame % 3)];
    if (frame % 7 == 0) {
      stand_in.play(s, 1 + frame % 4, false);
      logged.play(s, 1 + frame % 4, false);
    }
    stand_in.advance(1.0 / 60);
    logged.advance(1.0 / 60);
    for (const Sound& t : sounds)
      ASSERT_EQ(stand_in.is_playing(t), logged.is_playing(t)) << "frame " << frame;
    ASSERT_EQ(stand_in.channels_in_use(), logged.channels_in_use()) << "frame " << frame;
  }
  EXPECT_GT(logged.log().size(), 2000u);
  EXPECT_THROW((void)stand_in.log(), std::logic_error);
  EXPECT_THROW((void)stand_in.take_log(), std::logic_error);
}

}  // namespace
