/*
 * Packs pictures into shared square textures and remembers where each one went, keyed by the
 * image's address. A request tries lookup() first; on a miss, pack() has place() find a rimmed
 * block on a page's open shelf, and upload() copies the pixels there. Whatever cannot be placed
 * falls through to alone(). preload() takes the same path for a sorted batch, after measuring how
 * large the first page must be. Returned Region pointers point into the maps and last until their
 * entry is erased or clear() runs.
 */
#include "engine/platform/texture_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// The rim of repeated edge pixels around a packed picture.
constexpr int kBorder = 1;
// Pages smaller than this are not worth packing into.
constexpr int kSmallestPage = 256;

// Rejecting zero sizes matters to upload(), whose clamps to width - 1 and height - 1 need at least
// one pixel each way.
bool well_formed(const Image& image) {
  const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  return image.width > 0 && image.height > 0 && image.pixels.size() == expected;
}

bool all_opaque(const Image& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(),
                     [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, std::uint32_t format, int page_side)
    : renderer_(renderer), format_(format), page_side_(page_side) {
  // If the renderer query fails, the side stays kLargestPage; otherwise the smaller limit wins, so
  // limits of 1024 x 4096 give 1024.
  if (page_side_ <= 0) {
    SDL_RendererInfo info{};
    int largest = kLargestPage;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      // A limit of 0 means none.
      if (info.max_texture_width > 0) largest = std::min(largest, info.max_texture_width);
      if (info.max_texture_height > 0) largest = std::min(largest, info.max_texture_height);
    }
    page_side_ = largest;
  }
  // With a side of 0, place() refuses every block, which sends packed() and preload() to alone().
  if (page_side_ < kSmallestPage) page_side_ = 0;  // every picture alone
}

TextureAtlas::~TextureAtlas() {
  clear();
}

// Packed entries only borrow their page's texture, so those are destroyed once, through pages_,
// while each lone entry owns its own. Region pointers handed out before are dead afterwards.
void TextureAtlas::clear() {
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  pages_.clear();
  packed_.clear();
  for (auto& [image, e] : alone_) SDL_DestroyTexture(e.region.texture);
  alone_.clear();
  see_through_.clear();
}

std::size_t TextureAtlas::textures() const {
  return pages_.size() + alone_.size();
}

SDL_Texture* TextureAtlas::make_texture(int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

void TextureAtlas::upload(const Image& image, SDL_Texture* texture, int x, int y, int border) {
  const int w = image.width + 2 * border;
  const int h = image.height + 2 * border;
  std::vector<std::uint32_t> rimmed(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int row = 0; row < h; ++row) {
    // Clamping repeats the edges: a picture 3 pixels wide with a border of 1 reads source columns
    // 0, 0, 1, 2, 2.
    const int sy = std::clamp(row - border, 0, image.height - 1);
    for (int col = 0; col < w; ++col) {
      const int sx = std::clamp(col - border, 0, image.width - 1);
      rimmed[static_cast<std::size_t>(row * w + col)] = image.at(sx, sy);
    }
  }
  scratch_.resize(rimmed.size());
  // Textures share the frame's pixel format, so the software renderer copies them as they are.
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rimmed.data(), w * 4, format_, scratch_.data(), w * 4);
  const SDL_Rect area{x - border, y - border, w, h};
  SDL_UpdateTexture(texture, &area, scratch_.data(), w * 4);
}

namespace {

// Shelf packing: blocks side by side in rows as tall as the tallest of them. Moves the open
// shelf (x, y, h) of a page of `side` on to hold a w x h block at (at_x, at_y); false when
// the page has no room for it.
bool shelve(int side, int w, int h, int& x, int& y, int& shelf_h, int& at_x, int& at_y) {
  if (w > side || h > side) return false;
  // A full shelf is closed and the next opens beneath it, but room is checked first so that a
  // refusal leaves the shelf as it was. On a page of side 256 with the shelf at x 200, y 0 and
  // height 34, a 66 x 20 block goes to (0, 34).
  if (x + w > side) {
    if (y + shelf_h + h > side) return false;
    y += shelf_h;
    x = 0;
    shelf_h = 0;
  }
  if (y + h > side) return false;
  at_x = x;
  at_y = y;
  x += w;
  shelf_h = std::max(shelf_h, h);
  return true;
}

}  // namespace

bool TextureAtlas::place(int w, int h, int new_side, std::size_t& page, int& x, int& y) {
  if (page_side_ == 0 || w > page_side_ || h > page_side_) return false;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Page& p = pages_[i];
    if (!shelve(p.side, w, h, p.shelf_x, p.shelf_y, p.shelf_h, x, y)) continue;
    page = i;
    return true;
  }
  // The size check at the top keeps the clamp's lower bound from passing its upper one, and the
  // block then surely fits the empty page.
  new_side = std::clamp(new_side, std::max(w, h), page_side_);
  SDL_Texture* t = make_texture(new_side, new_side);
  if (!t) return false;
  pages_.push_back(Page{t, new_side, 0, 0, 0});
  page = pages_.size() - 1;
  return shelve(new_side, w, h, pages_[page].shelf_x, pages_[page].shelf_y, pages_[page].shelf_h, x, y);
}

// Rehearses shelve() on an imaginary page, doubling the side after each failure. Two 200 x 200
// blocks fail at 256, where neither a second column nor a second shelf fits, and succeed side by
// side at 512.
int TextureAtlas::side_holding(const std::vector<std::pair<int, int>>& sizes) const {
  for (int side = kSmallestPage; side < page_side_; side *= 2) {
    int x = 0, y = 0, shelf_h = 0, at_x = 0, at_y = 0;
    bool all = true;
    for (const auto& [w, h] : sizes) {
      if (w > page_side_ || h > page_side_) continue;  // these go alone
      if (!shelve(side, w, h, x, y, shelf_h, at_x, at_y)) {
        all = false;
        break;
      }
    }
    if (all) return side;
  }
  return page_side_;
}

const TextureAtlas::Region* TextureAtlas::lookup(std::unordered_map<const Image*, Entry>& map,
                                                 const Image& image) {
  auto it = map.find(&image);
  if (it == map.end()) return nullptr;
  if (it->second.width == image.width && it->second.height == image.height) return &it->second.region;
  // The image changed size since: it is placed afresh.
  if (&map == &alone_) SDL_DestroyTexture(it->second.region.texture);
  // For a packed image the old block is not reclaimed; its room in the page stays taken until
  // clear().
  map.erase(it);
  return nullptr;
}

bool TextureAtlas::opaque_area(const Image& image, const Region& region, int x, int y, int w, int h) {
  if (region.opaque) return true;
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image.width || y + h > image.height) return false;
  const auto stride = static_cast<std::size_t>(image.width) + 1;
  std::vector<std::uint32_t>& counts = see_through_[&image];
  if (counts.size() != stride * (static_cast<std::size_t>(image.height) + 1)) {
    // Row 0 and column 0 stay zero, so areas touching the top or left edge need no special case.
    counts.assign(stride * (static_cast<std::size_t>(image.height) + 1), 0);
    for (int row = 0; row < image.height; ++row) {
      std::uint32_t in_row = 0;
      for (int col = 0; col < image.width; ++col) {
        in_row += (image.at(col, row) >> 24) != 0xFF;
        counts[static_cast<std::size_t>(row + 1) * stride + static_cast<std::size_t>(col + 1)] =
            counts[static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(col + 1)] + in_row;
      }
    }
  }
  auto at = [&](int col, int row) {
    return counts[static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(col)];
  };
  // Four corner counts give the see-through pixels inside the area without scanning it. In a 2 x 2
  // image whose only such pixel is at (1, 0), the bottom row gives 1 - 0 - 1 + 0 = 0 and is
  // opaque.
  return at(x + w, y + h) - at(x, y + h) - at(x + w, y) + at(x, y) == 0;
}

const TextureAtlas::Region* TextureAtlas::pack(const Image& image, int new_side) {
  std::size_t page = 0;
  int x = 0, y = 0;
  if (!place(image.width + 2 * kBorder, image.height + 2 * kBorder, new_side, page, x, y))
    return alone(image);
  const Region region{pages_[page].texture, x + kBorder,  y + kBorder,
                      image.width,          image.height, all_opaque(image)};
  upload(image, region.texture, region.x, region.y, kBorder);
  return &packed_.emplace(&image, Entry{region, image.width, image.height}).first->second.region;
}

const TextureAtlas::Region* TextureAtlas::packed(const Image& image) {
  if (const Region* r = lookup(packed_, image)) return r;
  if (!well_formed(image)) return nullptr;
  return pack(image, page_side_);
}

void TextureAtlas::preload(const std::vector<const Image*>& images) {
  std::vector<const Image*> todo;
  std::unordered_set<const Image*> seen;
  for (const Image* image : images) {
    // Duplicates must go: packing an image twice would use up a second block while emplace kept
    // the first entry.
    if (!image || !well_formed(*image) || !seen.insert(image).second || lookup(packed_, *image)) continue;
    todo.push_back(image);
  }
  // Tallest first, the shelves waste least.
  std::stable_sort(todo.begin(), todo.end(),
                   [](const Image* a, const Image* b) { return a->height > b->height; });
  std::vector<std::pair<int, int>> sizes;
  // Sizes and order must match what pack() requests below, or first_side could prove too small.
  for (const Image* image : todo) sizes.emplace_back(image->width + 2 * kBorder, image->height + 2 * kBorder);
  const int first_side = side_holding(sizes);
  for (const Image* image : todo) pack(*image, pages_.empty() ? first_side : page_side_);
}

const TextureAtlas::Region* TextureAtlas::alone(const Image& image) {
  if (const Region* r = lookup(alone_, image)) return r;
  if (!well_formed(image)) return nullptr;
  SDL_Texture* t = make_texture(image.width, image.height);
  if (!t) return nullptr;
  upload(image, t, 0, 0, 0);
  const Region region{t, 0, 0, image.width, image.height, all_opaque(image)};
  return &alone_.emplace(&image, Entry{region, image.width, image.height}).first->second.region;
}

}  // namespace engine
