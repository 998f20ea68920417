#pragma once
// The pictures a canvas draws, packed into as few textures as its renderer allows, so that
// one draw after another keeps the same texture bound. A picture is placed and uploaded the
// first time it is drawn, unless a whole set was preloaded before, with its edge pixels
// repeated once around it: a sample that lands on its border never reaches a neighbour. A
// picture larger than a page gets a texture of its own, and so does a picture drawn in a way
// whose sampling could depend on where it sits in its texture (see SdlCanvas::copy).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gfx/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureAtlas {
 public:
  struct Region {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;  // the picture's top-left pixel in the texture
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque
  };

  // Pages are squares of `page_side` pixels, or, with 0, as large as the renderer allows up
  // to kLargestPage. `format` is the textures' SDL pixel format.
  TextureAtlas(SDL_Renderer* renderer, std::uint32_t format, int page_side = 0);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  static constexpr int kLargestPage = 2048;

  // Where `image` is drawn from in a shared page; nullptr for an empty or malformed image.
  const Region* packed(const Image& image);
  // The image alone in a texture of its own, its top-left at (0, 0).
  const Region* alone(const Image& image);
  // Packs every image of `images` not packed yet, tallest first. Called before anything is
  // drawn, it spares the first frames an upload between draws from the same page, which a
  // GPU renderer answers by finishing the draws queued so far. Before any page exists, the
  // first is made only as large as it needs to hold them all.
  void preload(const std::vector<const Image*>& images);

  // Whether every pixel of the area (x, y, w, h) of `image` is fully opaque. A picture that
  // is not opaque throughout is measured once, on the first question about it.
  bool opaque_area(const Image& image, const Region& region, int x, int y, int w, int h);

  std::size_t images() const { return packed_.size() + alone_.size(); }
  // Textures made so far: pages and lone pictures.
  std::size_t textures() const;
  int page_side() const { return page_side_; }
  // Drops every texture; pictures are uploaded again when next drawn.
  void clear();

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int side = 0;
    int shelf_x = 0, shelf_y = 0, shelf_h = 0;  // the open shelf: its next free spot, its height
  };
  struct Entry {
    Region region;
    int width = 0, height = 0;  // the image's size when uploaded
  };

  // Finds room for a w x h block in a page (making a page of `new_side` when none has it).
  bool place(int w, int h, int new_side, std::size_t& page, int& x, int& y);
  // The smallest page side, from kSmallestPage up to page_side_, whose one page holds every
  // block of `sizes` (in order, on shelves); page_side_ when none does.
  int side_holding(const std::vector<std::pair<int, int>>& sizes) const;
  // Places and uploads `image` (alone when no page has room; a new page is `new_side`).
  const Region* pack(const Image& image, int new_side);
  SDL_Texture* make_texture(int w, int h);
  // Uploads `image` with a `border`-pixel rim of its edge pixels at (x, y) of `texture`.
  void upload(const Image& image, SDL_Texture* texture, int x, int y, int border);
  const Region* lookup(std::unordered_map<const Image*, Entry>& map, const Image& image);

  SDL_Renderer* renderer_;
  std::uint32_t format_;
  int page_side_;
  std::vector<Page> pages_;
  std::unordered_map<const Image*, Entry> packed_;
  std::unordered_map<const Image*, Entry> alone_;
  // Per picture asked about: how many see-through pixels lie above and left of each point
  // ((width + 1) x (height + 1) counts).
  std::unordered_map<const Image*, std::vector<std::uint32_t>> see_through_;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace engine
