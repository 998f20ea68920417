/*
 * Saves and loads images through SDL_image. Both save functions first encode the whole picture
 * into a string, then write it to a temporary file in the target's folder, and only then give that
 * file its final name; they differ in that last step, where save_png replaces and save_new_png
 * looks for a free name. A failure at any step removes the temporary file and leaves a reason in
 * the caller's error string, if there is one.
 */
#include "engine/platform/png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

#include "engine/platform/sdl_libs.h"

namespace engine {

namespace {

// Names tried after the one asked for before a new picture is given up.
constexpr int kMaxSuffix = 10'000;
// Spent only on temporary names that are already taken; any other error ends the attempts at once.
constexpr int kTempNameTries = 100;

void set_error(std::string* error, const std::string& what) {
  if (error) *error = what;
}

std::string errno_text(int e) {
  return std::generic_category().message(e);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream over a byte string, so the picture is encoded in memory and its file is
// written with checked writes of our own.
struct MemoryStream {
  // Grows as the encoder writes; encode_png moves it out at the end.
  std::string bytes;
  // The position of the next write, which a seek may put anywhere from 0 up, even past the end.
  std::size_t at = 0;
};

// encode_png stores the stream's address in data1 before the encoder runs, and every callback that
// needs the stream finds it here.
MemoryStream& stream_of(SDL_RWops* ops) {
  return *static_cast<MemoryStream*>(ops->hidden.unknown.data1);
}

Sint64 stream_size(SDL_RWops* ops) {
  return static_cast<Sint64>(stream_of(ops).bytes.size());
}

Sint64 stream_seek(SDL_RWops* ops, Sint64 offset, int whence) {
  MemoryStream& m = stream_of(ops);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                              : static_cast<Sint64>(m.bytes.size());
  const Sint64 to = base + offset;
  // SDL_SetError returns -1, which is also how a seek reports failure.
  if (to < 0) return SDL_SetError("seek before the start");
  m.at = static_cast<std::size_t>(to);
  return to;
}

// The stream is only written to, so a read reports that nothing was read.
std::size_t stream_read(SDL_RWops*, void*, std::size_t, std::size_t) {
  return 0;
}

std::size_t stream_write(SDL_RWops* ops, const void* data, std::size_t size, std::size_t count) {
  MemoryStream& m = stream_of(ops);
  const std::size_t n = size * count;
  // Grows only when the write passes the end, so a write after a seek back overwrites in place.
  // With 4 bytes held and the position at 10, writing 4 more gives 14 bytes, and resize fills the
  // gap from 4 to 9 with zeros.
  if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
  std::memcpy(m.bytes.data() + m.at, data, n);
  m.at += n;
  return count;
}

// Frees only the SDL handle; the MemoryStream belongs to encode_png, which still needs its bytes
// after the close.
int stream_close(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

std::optional<std::string> encode_png(const Image& image, std::string* error) {
  const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // SDL will read width × height pixels straight from the vector, so its size must match exactly:
  // a 3 × 2 image needs 6 pixels.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
    set_error(error, "cannot save an empty or malformed image");
    return std::nullopt;
  }
  // SDL only reads the pixels, but its surface type takes a mutable pointer.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                        image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    set_error(error, std::string("cannot wrap the image: ") + SDL_GetError());
    return std::nullopt;
  }
  const sdl_libs::Picture* lib = sdl_libs::picture(error);
  if (!lib) return std::nullopt;
  MemoryStream memory;
  SDL_RWops* ops = SDL_AllocRW();
  if (!ops) {
    set_error(error, std::string("cannot encode the image: ") + SDL_GetError());
    return std::nullopt;
  }
  ops->size = stream_size;
  ops->seek = stream_seek;
  ops->read = stream_read;
  ops->write = stream_write;
  ops->close = stream_close;
  ops->hidden.unknown.data1 = &memory;
  // The final 1 makes the encoder close the stream when done, which frees ops through
  // stream_close.
  if (lib->save_png_rw(surface.get(), ops, 1) != 0) {
    set_error(error, std::string("cannot encode the image: ") + IMG_GetError());
    return std::nullopt;
  }
  return std::move(memory.bytes);
}

// A temporary beside `path` that no one else has, created never through a link, holding
// `bytes` in full; its name, or nullopt with the reason in `error`.
std::optional<std::filesystem::path> write_temporary(const std::filesystem::path& path,
                                                     const std::string& bytes, std::string* error) {
  static std::atomic<std::uint64_t> counter{0};
  // Drawn once per process; the process id is mixed in so that processes running together get
  // different names.
  static const std::uint64_t seed = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ static_cast<std::uint64_t>(::getpid());
  }();
  std::filesystem::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < kTempNameTries && fd < 0; ++attempt) {
    // The counter gives each attempt a fresh input, also across threads, and the mixing below maps
    // different inputs to different numbers, so a process does not try the same number twice.
    std::uint64_t z = seed + (++counter) * 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    tmp = path;
    tmp += ".partial." + std::to_string(z);
    // O_EXCL makes the open fail with EEXIST when anything already has the name, and the loop then
    // moves on to another number.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    set_error(error, "cannot write " + path.string() + ": " + errno_text(errno));
    return std::nullopt;
  }
  std::size_t done = 0;
  int failure = 0;
  // A write may take only part of the data, so it goes on from what is done; one interrupted by a
  // signal is simply repeated.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so a full disk is reported in its place.
      failure = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // The data is flushed before the file gets its final name, so that name does not come to stand
  // for contents still unwritten. EINVAL means the file cannot be synced at all and is let pass.
  if (!failure && ::fsync(fd) != 0 && errno != EINVAL) failure = errno;
  // The descriptor is closed even after a failure, but the first error is the one kept for the
  // message.
  if (::close(fd) != 0 && !failure && errno != EINTR) failure = errno;
  if (failure) {
    ::unlink(tmp.c_str());
    set_error(error, "cannot write " + path.string() + ": " + errno_text(failure));
    return std::nullopt;
  }
  return tmp;
}

// `path` with "_n" added before its extension ("shot.png", "shot_2.png", ...).
std::filesystem::path numbered(const std::filesystem::path& path, int n) {
  if (n == 1) return path;
  // Only the last extension counts: "a.b.png" becomes "a.b_2.png", and a name without one, "shot",
  // becomes "shot_2".
  std::filesystem::path out = path.parent_path();
  out /= path.stem().string() + "_" + std::to_string(n) + path.extension().string();
  return out;
}

// Gives `tmp` the name `to` unless something of any kind already stands there; false with
// errno set when it does not.
bool publish_new(const std::filesystem::path& tmp, const std::filesystem::path& to) {
  // A hard link fails when the name is taken instead of replacing it, which makes check and
  // creation one step. Removing the temporary name then leaves the file under its new one.
  if (::link(tmp.c_str(), to.c_str()) == 0) {
    ::unlink(tmp.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
#ifdef RENAME_NOREPLACE
  // A file system without hard links may still rename without replacing.
  return ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#else
  // errno still holds the reason link() failed, which the caller reads.
  return false;
#endif
}

}  // namespace

bool save_png(const Image& image, const std::filesystem::path& path, std::string* error) {
  std::string why;
  auto bytes = encode_png(image, &why);
  if (!bytes) {
    set_error(error, why + " to " + path.string());
    return false;
  }
  auto tmp = write_temporary(path, *bytes, error);
  if (!tmp) return false;
  // Both names are in one folder, so the rename replaces the old file in a single step.
  if (::rename(tmp->c_str(), path.c_str()) != 0) {
    // Kept now because unlink may overwrite errno.
    const int e = errno;
    ::unlink(tmp->c_str());
    set_error(error, "cannot write " + path.string() + ": " + errno_text(e));
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> save_new_png(const Image& image, const std::filesystem::path& path,
                                                  std::string* error) {
  std::string why;
  auto bytes = encode_png(image, &why);
  if (!bytes) {
    set_error(error, why + " to " + path.string());
    return std::nullopt;
  }
  auto tmp = write_temporary(path, *bytes, error);
  if (!tmp) return std::nullopt;
  // The picture is already on disk, so each turn only tries another name for the same temporary
  // file.
  for (int n = 1; n <= kMaxSuffix; ++n) {
    const std::filesystem::path to = numbered(path, n);
    if (publish_new(*tmp, to)) return to;
    // EEXIST means this name is taken and the next is tried; any other error would meet the next
    // names too.
    if (errno != EEXIST) {
      const int e = errno;
      ::unlink(tmp->c_str());
      set_error(error, "cannot write " + to.string() + ": " + errno_text(e));
      return std::nullopt;
    }
  }
  ::unlink(tmp->c_str());
  set_error(error, "cannot write " + path.string() + ": every numbered name up to _" +
                       std::to_string(kMaxSuffix) + " is taken");
  return std::nullopt;
}

std::optional<Image> load_png(const std::filesystem::path& path, std::string* error) {
  const sdl_libs::Picture* lib = sdl_libs::picture(error);
  if (!lib) return std::nullopt;
  SurfacePtr loaded(lib->load(path.string().c_str()));
  if (!loaded) {
    set_error(error, "cannot read " + path.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  // Whatever format the file had, the pixels end up in the byte order encode_png expects.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    set_error(error, "cannot convert " + path.string() + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
  if (SDL_LockSurface(rgba.get()) != 0) {
    set_error(error, std::string("cannot read the pixels: ") + SDL_GetError());
    return std::nullopt;
  }
  const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
  const std::size_t row_bytes = static_cast<std::size_t>(img.width) * 4;
  // Copied row by row because the surface's pitch may be larger than the width × 4 bytes the image
  // uses.
  for (int y = 0; y < img.height; ++y) {
    std::memcpy(img.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width),
                bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row_bytes);
  }
  SDL_UnlockSurface(rgba.get());
  return img;
}

}  // namespace engine
