#pragma once
// Sound playback by priority. A sound is PCM rendered from its text asset when it is first played.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound: mono PCM, either given whole or rendered from a recipe the first time it is
// asked for, so that start-up does not synthesise sounds nobody plays (a run without an
// audio device plays none at all; it needs only their lengths).
class Sound {
 public:
  using Render = std::function<std::vector<std::int16_t>()>;

  std::string name;
  int sample_rate = 44100;
  std::vector<std::int16_t> samples;  // the PCM of a sound given whole (no recipe)

  // From now on the PCM is `render()`'s result, made on first use; `frames` is its length.
  void set_recipe(Render render, std::size_t frames);
  // The PCM, rendered now if it has not been yet (safe from any thread).
  const std::vector<std::int16_t>& pcm() const;
  std::size_t frames() const { return lazy_ ? lazy_->frames : samples.size(); }
  double seconds() const { return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0; }

 private:
  struct Lazy {
    std::once_flag once;
    Render render;
    std::size_t frames = 0;
    std::vector<std::int16_t> pcm;
  };
  std::shared_ptr<Lazy> lazy_;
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
