#pragma once
// Sound playback by priority. A sound is PCM rendered at start-up from its text asset.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Sound {
  std::string name;
  int sample_rate = 44100;
  std::vector<std::int16_t> samples;  // mono

  double seconds() const { return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0; }
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays `s` once or looping. When every channel is busy the new sound takes the channel
  // of the playing sound with the lowest priority, if that priority is not above its own;
  // otherwise it is not played.
  virtual void play(const Sound& s, int priority, bool loop) = 0;
  virtual bool is_playing(const Sound& s) const = 0;
  virtual void stop(const Sound& s) = 0;
  virtual void stop_all() = 0;
  virtual void set_master_gain(double gain) = 0;
  virtual double master_gain() const = 0;
  // Called once per frame with the frame's length, so back ends without a device can
  // let sounds end in game time.
  virtual void advance(double seconds) { (void)seconds; }
};

}  // namespace engine
