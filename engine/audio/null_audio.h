#pragma once
// Audio without a device: sounds take channels and end in game time exactly as they would
// through the mixer, and every request is logged, so tests and the headless trace can see
// what the game played in each frame.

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

  explicit NullAudio(int channels = kDefaultChannels);

  void play(const Sound& s, int priority, bool loop) override;
  bool is_playing(const Sound& s) const override;
  void stop(const Sound& s) override;
  void stop_all() override;
  void set_master_gain(double gain) override;
  double master_gain() const override { return gain_; }
  void advance(double seconds) override;

  // Every play request since the log was last cleared, oldest first.
  const std::vector<Play>& log() const { return log_; }
  void clear_log() { log_.clear(); }
  std::vector<Play> take_log();

  int channel_count() const { return table_.count(); }
  int channels_in_use() const { return table_.busy_count(); }

 private:
  ChannelTable table_;
  std::vector<double> left_;  // seconds each channel still plays (ignored when looping)
  std::vector<Play> log_;
  double gain_ = 1;
};

}  // namespace engine
