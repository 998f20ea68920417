#pragma once
// Audio without a device: sounds take channels and end in game time exactly as they would
// through the mixer. A test's back end also logs every request, so the test can see what
// the game played in each frame; the game's own stand-in for a missing device logs nothing
// (the headless trace records the requests before they reach it), so that a long session
// does not pile them up.

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/channels.h"

namespace engine {

class NullAudio final : public Audio {
 public:
  static constexpr int kDefaultChannels = 16;

  struct Play {
    std::string name;
    int priority = 0;
    bool loop = false;
    bool started = false;  // false: every channel was taken by something more important
    bool operator==(const Play&) const = default;
  };

  // Whether play requests are kept until taken.
  enum class Log { none, kept };

  explicit NullAudio(int channels = kDefaultChannels, Log log = Log::none);
  explicit NullAudio(Log log) : NullAudio(kDefaultChannels, log) {}

  void play(const Sound& s, int priority, bool loop) override;
  bool is_playing(const Sound& s) const override;
  void stop(const Sound& s) override;
  void stop_all() override;
  void set_master_gain(double gain) override;
  double master_gain() const override { return gain_; }
  void advance(double seconds) override;

  // Every play request since the log was last cleared, oldest first. Only a back end made
  // with Log::kept has a log; asking any other for it throws std::logic_error.
  const std::vector<Play>& log() const;
  void clear_log() { log_.clear(); }
  std::vector<Play> take_log();

  int channel_count() const { return table_.count(); }
  int channels_in_use() const { return table_.busy_count(); }

 private:
  ChannelTable table_;
  std::vector<double> left_;  // seconds each channel still plays (ignored when looping)
  Log keep_;
  std::vector<Play> log_;
  double gain_ = 1;
};

}  // namespace engine
