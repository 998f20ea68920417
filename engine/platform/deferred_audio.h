#pragma once
// An audio device opened only when it is first needed after the window shows its first
// frame: opening a device can take longer than drawing that frame. Until then every request
// is kept as the device would have taken it, and handed on in order when it opens (a sound
// asked for in the first frame starts a frame late, which no ear can tell). When no device
// opens, the stand-in takes the requests instead.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class DeferredAudio final : public Audio {
 public:
  using Opener = std::function<std::unique_ptr<Audio>()>;
  // `open_device` gives the device, or nullptr when none opens; `stand_in` is used then.
  DeferredAudio(Opener open_device, Opener stand_in);

  // Opens the device now, unless it is open already, and hands it what was asked so far.
  void open();
  bool opened() const { return device_ != nullptr; }

  void play(const Sound& s, int priority, bool loop) override;
  bool is_playing(const Sound& s) const override;
  void stop(const Sound& s) override;
  void stop_all() override;
  void set_master_gain(double gain) override;
  double master_gain() const override { return gain_; }
  void advance(double seconds) override;

 private:
  struct Request {
    enum class Kind { play, stop, stop_all, advance } kind = Kind::play;
    const Sound* sound = nullptr;
    int priority = 0;
    bool loop = false;
    double seconds = 0;
  };

  Opener open_device_;
  Opener stand_in_;
  std::unique_ptr<Audio> device_;
  std::vector<Request> waiting_;
  double gain_ = 1;
};

}  // namespace engine
