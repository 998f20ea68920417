/*
 * Moves whole images between memory and picture files through SDL surfaces and SDL2_image. Saving
 * wraps the caller's pixels without copying, writes a neighbouring ".partial" file and renames it
 * over the target; loading decodes, converts to RGBA and copies row by row into a tightly packed
 * Image. Failures come back as false or nullopt, with the reason put in the optional error string.
 */
#include "engine/platform/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <system_error>

namespace engine {

namespace {

void set_error(std::string* error, const std::string& what) {
  if (error) *error = what;
}

// Lets every early return below free its surface.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

bool save_png(const Image& image, const std::filesystem::path& path, std::string* error) {
  const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // SDL will read width × height pixels straight from the vector, so a shorter one would be read
  // past its end.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
    set_error(error, "cannot save an empty or malformed image to " + path.string());
    return false;
  }
  // SDL only reads the pixels, but its surface type takes a mutable pointer.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                        image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    set_error(error, std::string("cannot wrap the image: ") + SDL_GetError());
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  std::filesystem::path partial = path;
  partial += ".partial";
  if (IMG_SavePNG(surface.get(), partial.string().c_str()) != 0) {
    set_error(error, "cannot write " + path.string() + ": " + IMG_GetError());
    std::error_code ignored;
    // The overload taking an error code does not throw, so a failed clean-up cannot replace the
    // reason already reported.
    std::filesystem::remove(partial, ignored);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    set_error(error, "cannot write " + path.string() + ": " + ec.message());
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
  }
  return true;
}

std::optional<Image> load_png(const std::filesystem::path& path, std::string* error) {
  IMG_Init(IMG_INIT_PNG);
  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  if (!loaded) {
    set_error(error, "cannot read " + path.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  // Files may decode to palette, grey or RGB surfaces; after this each pixel is four bytes in R,
  // G, B, A order.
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
  // Surface rows may be padded, so the source steps by pitch while the packed Image steps by its
  // width.
  const std::size_t row_bytes = static_cast<std::size_t>(img.width) * 4;
  for (int y = 0; y < img.height; ++y) {
    std::memcpy(img.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width),
                bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row_bytes);
  }
  SDL_UnlockSurface(rgba.get());
  return img;
}

}  // namespace engine
