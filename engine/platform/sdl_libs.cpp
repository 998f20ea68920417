#include "engine/platform/sdl_libs.h"

#include <mutex>

namespace engine::sdl_libs {

namespace {

// A library and the functions taken from it, loaded once; `failure` says why it is not.
template <class Table>
struct Loaded {
  std::once_flag once;
  Table table;
  bool ok = false;
  std::string failure;
};

// Takes `name` from `lib` into `fn`; false (with the reason) when the library lacks it.
template <class Fn>
bool take(void* lib, const char* name, Fn& fn, std::string& failure) {
  fn = reinterpret_cast<Fn>(SDL_LoadFunction(lib, name));
  if (fn == nullptr && failure.empty()) failure = std::string("no ") + name + ": " + SDL_GetError();
  return fn != nullptr;
}

template <class Table, class Fill>
const Table* load(Loaded<Table>& l, const char* soname, Fill fill, std::string* error) {
  std::call_once(l.once, [&] {
    // Kept for the life of the process, as a library linked in would be.
    void* lib = SDL_LoadObject(soname);
    if (lib == nullptr) {
      l.failure = std::string("cannot load ") + soname + ": " + SDL_GetError();
      return;
    }
    l.ok = fill(lib, l.table, l.failure);
  });
  if (!l.ok && error != nullptr) *error = l.failure;
  return l.ok ? &l.table : nullptr;
}

}  // namespace

const Mixer* mixer(std::string* error) {
  static Loaded<Mixer> loaded;
  return load(
      loaded, "libSDL2_mixer-2.0.so.0",
      [](void* lib, Mixer& m, std::string& failure) {
        bool all = take(lib, "Mix_OpenAudioDevice", m.open_audio_device, failure);
        all = take(lib, "Mix_AllocateChannels", m.allocate_channels, failure) && all;
        all = take(lib, "Mix_CloseAudio", m.close_audio, failure) && all;
        all = take(lib, "Mix_LoadWAV_RW", m.load_wav_rw, failure) && all;
        all = take(lib, "Mix_FreeChunk", m.free_chunk, failure) && all;
        all = take(lib, "Mix_PlayChannelTimed", m.play_channel_timed, failure) && all;
        all = take(lib, "Mix_HaltChannel", m.halt_channel, failure) && all;
        all = take(lib, "Mix_Playing", m.playing, failure) && all;
        return take(lib, "Mix_Volume", m.volume, failure) && all;
      },
      error);
}

const Picture* picture(std::string* error) {
  static Loaded<Picture> loaded;
  return load(
      loaded, "libSDL2_image-2.0.so.0",
      [](void* lib, Picture& p, std::string& failure) {
        bool all = take(lib, "IMG_Init", p.init, failure);
        all = take(lib, "IMG_Load", p.load, failure) && all;
        all = take(lib, "IMG_SavePNG_RW", p.save_png_rw, failure) && all;
        // PNG support starts once, here.
        if (all) p.init(IMG_INIT_PNG);
        return all;
      },
      error);
}

}  // namespace engine::sdl_libs
