#pragma once
// SDL_mixer and SDL_image, loaded the first time the game needs them rather than with the
// program: its first frame needs neither, and with the decoders they bring they take several
// milliseconds to load (SDL_mixer alone about 7 on the development machine). Each call gives
// the same table, or nullptr, with the reason in `error`, when the library cannot be loaded.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <string>

namespace engine::sdl_libs {

struct Mixer {
  decltype(&::Mix_OpenAudioDevice) open_audio_device = nullptr;
  decltype(&::Mix_AllocateChannels) allocate_channels = nullptr;
  decltype(&::Mix_CloseAudio) close_audio = nullptr;
  decltype(&::Mix_LoadWAV_RW) load_wav_rw = nullptr;
  decltype(&::Mix_FreeChunk) free_chunk = nullptr;
  decltype(&::Mix_PlayChannelTimed) play_channel_timed = nullptr;
  decltype(&::Mix_HaltChannel) halt_channel = nullptr;
  decltype(&::Mix_Playing) playing = nullptr;
  decltype(&::Mix_Volume) volume = nullptr;
};
const Mixer* mixer(std::string* error = nullptr);

struct Picture {
  decltype(&::IMG_Init) init = nullptr;
  decltype(&::IMG_Load) load = nullptr;
  decltype(&::IMG_SavePNG_RW) save_png_rw = nullptr;
};
const Picture* picture(std::string* error = nullptr);

}  // namespace engine::sdl_libs
