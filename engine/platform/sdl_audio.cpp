/*
 * Plays sounds through SDL_mixer, with table_ recording which sound holds which mixer channel.
 * play() fetches the sound's cached chunk, lets sync() release finished channels, has the table
 * choose one by priority and records it once the mixer has started. The table's indices are the
 * mixer's channel numbers, so whatever halts a channel must release it in the table too.
 */
#include "engine/platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/sdl_libs.h"

namespace engine {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferSamples = 1024;  // about 23 ms at 44.1 kHz: short enough for a jump to feel instant

// A RIFF/WAVE image of mono 16-bit PCM, so the mixer converts it to the device's format.
std::vector<std::uint8_t> wav_image(const Sound& s) {
  const auto data_bytes = static_cast<std::uint32_t>(s.pcm().size() * sizeof(std::int16_t));
  std::vector<std::uint8_t> out;
  // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format block, 8 before the
  // samples.
  out.reserve(44 + data_bytes);
  // Writes the low byte first, as WAVE requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  const auto rate = static_cast<std::uint32_t>(s.sample_rate > 0 ? s.sample_rate : kDeviceRate);
  tag("RIFF");
  // Counts everything after the first 8 bytes: 100 samples are 200 bytes, so 236 goes here in a
  // file of 244.
  put(36 + data_bytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(rate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample.
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data_bytes, 4);
  for (std::int16_t v : s.pcm()) put(static_cast<std::uint16_t>(v), 2);
  return out;
}

}  // namespace

SdlAudio::SdlAudio(int channels, const sdl_libs::Mixer& mix) : mix_(mix), table_(channels) {}

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* error, int channels) {
  auto fail = [&](const char* what) -> std::unique_ptr<SdlAudio> {
    if (error != nullptr) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  std::string why;
  const sdl_libs::Mixer* mix = sdl_libs::mixer(&why);
  if (mix == nullptr) {
    if (error != nullptr) *error = why;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
  if (mix->open_audio_device(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferSamples, nullptr,
                             SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
    // The message is taken before the subsystem is shut down, while SDL's error is still that of
    // the failed open.
    std::unique_ptr<SdlAudio> none = fail("audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  std::unique_ptr<SdlAudio> audio(new SdlAudio(channels, *mix));
  mix->allocate_channels(audio->table_.count());
  audio->set_master_gain(1);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Playback stops before the chunks are freed, and the chunks go before the device closes.
  mix_.halt_channel(-1);
  for (auto& [sound, cached] : chunks_) mix_.free_chunk(cached.chunk);
  mix_.close_audio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::sync() const {
  for (int i = 0; i < table_.count(); ++i) {
    // The table does not learn by itself that a sound has ended, so the mixer is asked about each
    // busy channel.
    if (table_.busy(i) && mix_.playing(i) == 0) table_.release(i);
  }
}

Mix_Chunk* SdlAudio::chunk(const Sound& s) {
  auto it = chunks_.find(&s);
  if (it != chunks_.end()) {
    // A changed sample buffer or length means the chunk is stale and must be rebuilt.
    if (it->second.data == s.pcm().data() && it->second.size == s.pcm().size()) return it->second.chunk;
    // Channels still playing the old chunk are halted and released before it is freed.
    for (int i = 0; i < table_.count(); ++i) {
      if (table_.at(i).sound == &s) {
        mix_.halt_channel(i);
        table_.release(i);
      }
    }
    mix_.free_chunk(it->second.chunk);
    chunks_.erase(it);
  }
  if (s.pcm().empty()) return nullptr;
  std::vector<std::uint8_t> wav = wav_image(s);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (rw == nullptr) return nullptr;
  // The mixer makes its own converted copy, so wav may go when this returns; the 1 has it close
  // rw.
  Mix_Chunk* c = mix_.load_wav_rw(rw, 1);
  if (c == nullptr) return nullptr;
  chunks_[&s] = Cached{c, s.pcm().data(), s.pcm().size()};
  return c;
}

void SdlAudio::play(const Sound& s, int priority, bool loop) {
  Mix_Chunk* c = chunk(s);
  if (c == nullptr) return;
  sync();
  int ch = table_.choose(priority);
  if (ch == ChannelTable::kNone) return;
  // Playing on a busy channel halts what played there.
  if (mix_.play_channel_timed(ch, c, loop ? -1 : 0, -1) != ch) {
    table_.release(ch);
    return;
  }
  table_.occupy(ch, s, priority, loop);
}

bool SdlAudio::is_playing(const Sound& s) const {
  sync();
  return table_.playing(s);
}

void SdlAudio::stop(const Sound& s) {
  // The same sound may hold several channels, so the search does not end at the first.
  for (int i = 0; i < table_.count(); ++i) {
    if (table_.at(i).sound == &s) {
      mix_.halt_channel(i);
      table_.release(i);
    }
  }
}

void SdlAudio::stop_all() {
  mix_.halt_channel(-1);
  for (int i = 0; i < table_.count(); ++i) table_.release(i);
}

void SdlAudio::set_master_gain(double gain) {
  gain_ = std::clamp(gain, 0.0, 1.0);
  // Channel -1 means all of them; a gain of 0.5 gives 64 out of 128.
  mix_.volume(-1, static_cast<int>(std::lround(gain_ * MIX_MAX_VOLUME)));
}

}  // namespace engine
