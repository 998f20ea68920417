#pragma once
// Audio through SDL2_mixer (loaded when the device first opens): one mixer channel per channel of the table,
// each sound turned into a mixer chunk the first time it plays.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/channels.h"

struct Mix_Chunk;

namespace engine {

namespace sdl_libs {
struct Mixer;
}

class SdlAudio final : public Audio {
 public:
  static constexpr int kDefaultChannels = 16;

  // Opens the audio device; nullptr (with the reason in `error`) when none opens, so the
  // caller can carry on with NullAudio.
  static std::unique_ptr<SdlAudio> open(std::string* error = nullptr, int channels = kDefaultChannels);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const Sound& s, int priority, bool loop) override;
  bool is_playing(const Sound& s) const override;
  void stop(const Sound& s) override;
  void stop_all() override;
  void set_master_gain(double gain) override;
  double master_gain() const override { return gain_; }

 private:
  SdlAudio(int channels, const sdl_libs::Mixer& mix);
  // Frees the channels whose sound has finished in the mixer.
  void sync() const;
  Mix_Chunk* chunk(const Sound& s);

  struct Cached {
    Mix_Chunk* chunk = nullptr;
    const void* data = nullptr;  // the samples the chunk was made from, to notice a changed sound
    std::size_t size = 0;
  };

  const sdl_libs::Mixer& mix_;
  mutable ChannelTable table_;
  std::unordered_map<const Sound*, Cached> chunks_;
  double gain_ = 1;
};

}  // namespace engine
