// The window's audio device opens after the first frame: what the game asked before that
// reaches the device in order when it opens, and a missing device leaves the stand-in.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/null_audio.h"
#include "engine/platform/deferred_audio.h"

namespace {

using engine::NullAudio;

// The name is what the log is compared by, and the length decides when a sound that does not loop
// runs out.
engine::Sound sound(const char* name) {
  engine::Sound s;
  s.name = name;
  s.samples.assign(44100, 0);  // one second
  return s;
}

// What the factories report back. The device pointer is borrowed: the deferred audio receives
// ownership, so it is valid only while that object lives.
struct Opened {
  NullAudio* device = nullptr;
  int opens = 0;
};

engine::DeferredAudio deferred(Opened& o, bool device_opens) {
  return engine::DeferredAudio(
      [&o, device_opens]() -> std::unique_ptr<engine::Audio> {
        // Counted before the failure return, so a failed attempt counts as an opening too.
        ++o.opens;
        if (!device_opens) return nullptr;
        auto d = std::make_unique<NullAudio>(NullAudio::Log::kept);
        o.device = d.get();
        return d;
      },
      [&o]() -> std::unique_ptr<engine::Audio> {
        auto d = std::make_unique<NullAudio>(2, NullAudio::Log::kept);
        o.device = d.get();
        return d;
      });
}

TEST(DeferredAudio, WhatWasAskedBeforeTheDeviceOpensReachesItInOrder) {
  const engine::Sound jump = sound("jump"), coin = sound("coin"), music = sound("music");
  // The same script runs with a working device and with a failing one, and the outcome has to be
  // identical.
  for (bool device_opens : {true, false}) {
    Opened o;
    engine::DeferredAudio audio = deferred(o, device_opens);
    audio.set_master_gain(0.25);
    audio.play(music, 1, true);
    audio.play(jump, 2, false);
    audio.stop(jump);
    audio.play(coin, 3, false);
    EXPECT_TRUE(audio.is_playing(music));
    // The answer comes from the waiting requests alone, as no backend exists yet.
    EXPECT_FALSE(audio.is_playing(jump));
    EXPECT_TRUE(audio.is_playing(coin));
    audio.advance(0.5);
    EXPECT_EQ(o.opens, 0) << "nothing opens before it is asked to";
    audio.open();
    // A second call must do nothing, even after a failed first one: the count stays at 1, so there
    // is no retry.
    audio.open();
    EXPECT_EQ(o.opens, 1);
    ASSERT_NE(o.device, nullptr);
    EXPECT_DOUBLE_EQ(o.device->master_gain(), 0.25);
    // "jump" is in the log although it was stopped while waiting: its play is still passed on, and
    // the stop after it keeps it silent.
    const std::vector<NullAudio::Play> want = {
        {"music", 1, true, true}, {"jump", 2, false, true}, {"coin", 3, false, true}};
    EXPECT_EQ(o.device->log(), want) << (device_opens ? "device" : "stand-in");
    EXPECT_TRUE(audio.is_playing(music));
    EXPECT_FALSE(audio.is_playing(jump));
    audio.advance(0.6);  // the coin's second has run out, half of it before the device opened
    EXPECT_FALSE(audio.is_playing(coin));
    audio.play(jump, 2, false);
    EXPECT_EQ(o.device->log().size(), 4u) << "later requests go straight through";
  }
}

TEST(DeferredAudio, StoppingEverythingBeforeTheDeviceOpensStopsWhatWasPlayedBefore) {
  const engine::Sound a = sound("a"), b = sound("b");
  Opened o;
  engine::DeferredAudio audio = deferred(o, true);
  audio.play(a, 1, true);
  // Reaches back only to what was asked before it. "a" loops and would not end by itself, while
  // "b" comes later and must survive; replaying in another order would silence "b" or leave "a"
  // running.
  audio.stop_all();
  audio.play(b, 1, false);
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_TRUE(audio.is_playing(b));
  audio.open();
  EXPECT_FALSE(audio.is_playing(a));
  EXPECT_TRUE(audio.is_playing(b));
}

}  // namespace
