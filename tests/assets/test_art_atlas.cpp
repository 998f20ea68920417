// The game's art packed into the drawing atlas: every frame of every sprite comes back out of
// its page exactly as it went in, at its own size and scaled, and the whole library fits in
// one page, whether packed frame by frame or preloaded all at once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/game_assets.h"
#include "engine/platform/texture_atlas.h"

namespace {

using engine::Image;
using engine::TextureAtlas;

// Packs pictures into an atlas on a software renderer, draws the packed regions into a texture,
// reads the pixels back and counts those that differ from the source picture. Every test builds
// its own renderer first and its atlas after it, so the atlas is destroyed while the renderer
// still exists. The game's own frames test exactness and page use, with and without a preload.
// Small generated pictures test repeated preloads, page growth, pictures wider than a page and the
// opacity query.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Members are initialised in the order they are declared, so the surface must stay above the
// renderer that draws on it. If either step fails the renderer is null, which each test checks
// before going on.
struct SoftwareRenderer {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kFormat);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // The renderer goes first because it still refers to the surface.
  ~SoftwareRenderer() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

// What `region` shows when copied unblended, `scale` times its size, into a fresh frame.
Image copied(SDL_Renderer* renderer, const TextureAtlas::Region& region, int scale) {
  Image out;
  out.width = region.width * scale;
  out.height = region.height * scale;
  out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  SDL_Texture* frame = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, out.width, out.height);
  // Without a target texture the result stays all zeros at the full size, so the caller sees wrong
  // pixels rather than a short buffer.
  if (!frame) return out;
  SDL_SetRenderTarget(renderer, frame);
  // An unusual clear colour makes any pixel the copy fails to cover differ from both transparent
  // and black art.
  SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
  SDL_RenderClear(renderer);
  // Blend mode and colour modulation belong to the texture, which many regions share, so they are
  // set before each copy. With blending on, half-transparent pixels would mix with the clear
  // colour and could not match the source.
  SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(region.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(region.texture, 255);
  const SDL_Rect src{region.x, region.y, region.width, region.height};
  const SDL_Rect dst{0, 0, out.width, out.height};
  SDL_RenderCopy(renderer, region.texture, &src, &dst);
  // This reads from the current render target, so it has to come before the target is reset. The
  // last argument is the length of a row in bytes, at four bytes per pixel.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(frame);
  return out;
}

// `image` with every pixel repeated `scale` times across and down.
Image enlarged(const Image& image, int scale) {
  Image out;
  out.width = image.width * scale;
  out.height = image.height * scale;
  // Integer division picks the source pixel: at scale 3, columns 0 to 2 read source column 0 and
  // columns 3 to 5 read column 1. Pixels are appended row by row, so y must be the outer loop.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.at(x / scale, y / scale));
  return out;
}

// The image pointer is borrowed from the asset library, so a frame is usable only as long as the
// library lives.
struct Frame {
  std::string name;
  const Image* image;
};

std::vector<Frame> every_frame() {
  const engine::Assets& assets = zh_assets::game_assets();
  std::vector<Frame> frames;
  for (const std::string& name : assets.sprite_names()) {
    const engine::Sprite& s = *assets.sprite(name);
    for (std::size_t i = 0; i < s.frames.size(); ++i)
      frames.push_back({name + " frame " + std::to_string(i), &s.frames[i]});
  }
  return frames;
}

// How many pixels of `region`, copied `scale` times its size, differ from `want` enlarged.
std::size_t wrong_pixels(SDL_Renderer* renderer, const TextureAtlas::Region& region, const Image& want,
                         int scale) {
  const Image got = copied(renderer, region, scale);
  const Image expected = enlarged(want, scale);
  // Pictures of different sizes count as wrong throughout, which also keeps the loop below from
  // reading past the shorter one.
  if (got.pixels.size() != expected.pixels.size()) return expected.pixels.size();
  std::size_t wrong = 0;
  for (std::size_t p = 0; p < got.pixels.size(); ++p) wrong += got.pixels[p] != expected.pixels[p];
  return wrong;
}

int side_of(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // A page that is not square gives -1, which can never equal the expected 1024 in the page size
  // test.
  return w == h ? w : -1;
}

// The game's window preloads the whole library before its first frame; other canvases pack
// each frame when it is first drawn.
class ArtAtlasLoading : public ::testing::TestWithParam<bool> {};

TEST_P(ArtAtlasLoading, EveryFrameOfTheGameComesBackExactlyAtItsSizeAndScaled) {
  const bool preloaded = GetParam();
  SoftwareRenderer sw;
  ASSERT_NE(sw.renderer, nullptr) << SDL_GetError();
  TextureAtlas atlas(sw.renderer, kFormat);
  const std::vector<Frame> frames = every_frame();
  ASSERT_FALSE(frames.empty());
  if (preloaded) {
    atlas.preload(zh_assets::game_assets().images());
    EXPECT_EQ(atlas.images(), frames.size());
  }
  // Every frame is packed before the first one is compared, so a later picture that overwrote an
  // earlier one would show up as wrong pixels.
  std::vector<const TextureAtlas::Region*> regions;
  for (const Frame& f : frames) {
    regions.push_back(atlas.packed(*f.image));
    ASSERT_NE(regions.back(), nullptr) << f.name;
  }
  // All of it shares one page, so a frame never switches textures; preloaded, the page is
  // no larger than the library needs.
  EXPECT_EQ(atlas.textures(), 1u);
  if (preloaded) {
    EXPECT_LT(side_of(regions.front()->texture), TextureAtlas::kLargestPage);
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // This compares addresses: asking again must return the very region handed out in the first
    // loop, although many pictures were packed in between.
    EXPECT_EQ(atlas.packed(*frames[i].image), regions[i]) << "packed once: " << frames[i].name;
    for (int scale : {1, 3})
      EXPECT_EQ(wrong_pixels(sw.renderer, *regions[i], *frames[i].image, scale), 0u)
          << frames[i].name << " at scale " << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(ArtAtlas, ArtAtlasLoading, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "Preloaded" : "PackedOnFirstDraw";
                         });

TEST(ArtAtlas, APreloadKeepsWhatThePagesHeldAndAddsOnlyWhatIsNew) {
  SoftwareRenderer sw;
  ASSERT_NE(sw.renderer, nullptr) << SDL_GetError();
  TextureAtlas atlas(sw.renderer, kFormat);
  auto picture = [](int w, int h, std::uint8_t shade) {
    Image img;
    img.width = w;
    img.height = h;
    // Green counts the pixels and blue is seven times that count, wrapped to a byte: pixel 43 of
    // the tall picture has 301 - 256 = 45. Each third pixel, starting with the first, gets alpha
    // 90, so partly transparent pixels are compared too.
    for (int i = 0; i < w * h; ++i)
      img.pixels.push_back(Image::pack(shade, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                                       i % 3 ? 255 : 90));
    return img;
  };
  const Image first = picture(5, 3, 10), short_one = picture(9, 2, 20), tall = picture(4, 11, 30);
  Image empty;
  const TextureAtlas::Region* a = atlas.packed(first);
  ASSERT_NE(a, nullptr);
  // A copy by value keeps the old position, since the preload could change what the pointer refers
  // to.
  const TextureAtlas::Region a_before = *a;
  // Repeats, pictures already packed and empty ones are passed over.
  atlas.preload({&short_one, &first, &tall, &short_one, &empty, nullptr});
  EXPECT_EQ(atlas.images(), 3u);
  EXPECT_EQ(atlas.textures(), 1u);
  const TextureAtlas::Region* a_after = atlas.packed(first);
  EXPECT_EQ(a_after->x, a_before.x);
  EXPECT_EQ(a_after->y, a_before.y);
  EXPECT_EQ(a_after->texture, a_before.texture);
  for (const Image* img : {&first, &short_one, &tall}) {
    const TextureAtlas::Region* r = atlas.packed(*img);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->texture, a_before.texture);
    EXPECT_EQ(wrong_pixels(sw.renderer, *r, *img, 2), 0u) << img->width << "x" << img->height;
  }
  EXPECT_EQ(atlas.images(), 3u);
}

TEST(ArtAtlas, APreloadTooLargeForTheSmallerPagesFillsOneOfTheLargest) {
  SoftwareRenderer sw;
  ASSERT_NE(sw.renderer, nullptr) << SDL_GetError();
  TextureAtlas atlas(sw.renderer, kFormat, 1024);
  std::vector<Image> pictures(3);
  for (Image& img : pictures) {
    // Two pictures across take 800 pixels and the third starts a second row, again 800 high, so
    // all three fit in a single page of 1024.
    img.width = img.height = 400;  // two fit side by side in 1024, not in 512
    img.pixels.assign(400 * 400, Image::pack(1, 2, 3, 255));
  }
  atlas.preload({&pictures[0], &pictures[1], &pictures[2]});
  EXPECT_EQ(atlas.textures(), 1u);
  EXPECT_EQ(side_of(atlas.packed(pictures[0])->texture), 1024);
}

TEST(ArtAtlas, ATooLargePictureGetsATextureOfItsOwn) {
  SoftwareRenderer sw;
  ASSERT_NE(sw.renderer, nullptr) << SDL_GetError();
  TextureAtlas atlas(sw.renderer, kFormat, 256);
  Image big;
  // Only the width breaks the page limit of 256; the height of 10 would fit easily.
  big.width = 300;
  big.height = 10;
  big.pixels.assign(3000, Image::pack(9, 8, 7, 255));
  Image small;
  small.width = small.height = 4;
  small.pixels.assign(16, Image::pack(1, 2, 3, 128));
  const TextureAtlas::Region* b = atlas.packed(big);
  const TextureAtlas::Region* s = atlas.packed(small);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_NE(b->texture, s->texture);
  EXPECT_TRUE(b->opaque);
  EXPECT_FALSE(s->opaque);
  EXPECT_EQ(copied(sw.renderer, *b, 1).pixels, big.pixels);
  EXPECT_EQ(copied(sw.renderer, *s, 2).pixels, enlarged(small, 2).pixels);
  EXPECT_EQ(atlas.textures(), 2u);
}

TEST(ArtAtlas, AnAreaIsOpaqueOnlyWhenNoPixelInItLetsAnythingThrough) {
  SoftwareRenderer sw;
  ASSERT_NE(sw.renderer, nullptr) << SDL_GetError();
  TextureAtlas atlas(sw.renderer, kFormat);
  Image sheet;
  sheet.width = 8;
  sheet.height = 6;
  sheet.pixels.assign(48, Image::pack(5, 6, 7, 255));
  // Row 4 times 8 plus column 5 is index 37. Alpha 254 is one step below opaque, so even the
  // slightest transparency must count.
  sheet.pixels[static_cast<std::size_t>(4 * 8 + 5)] = Image::pack(5, 6, 7, 254);  // (5, 4)
  const TextureAtlas::Region* r = atlas.packed(sheet);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->opaque);
  struct Area {
    int x, y, w, h;
    bool opaque;
  };
  // The true areas pass next to pixel (5, 4): rows 0 to 3 above it, columns 0 to 4 to its left,
  // columns 6 and 7 to its right, and row 5 below it. The last area starts at x = -1 and is
  // refused because it leaves the picture, though the pixels it does cover are opaque.
  const Area areas[] = {{0, 0, 8, 4, true},  {0, 0, 5, 6, true},  {6, 0, 2, 6, true}, {5, 4, 1, 1, false},
                        {0, 0, 8, 6, false}, {4, 3, 2, 2, false}, {5, 5, 3, 1, true}, {-1, 0, 2, 2, false}};
  for (const Area& a : areas)
    EXPECT_EQ(atlas.opaque_area(sheet, *r, a.x, a.y, a.w, a.h), a.opaque)
        << a.x << "," << a.y << " " << a.w << "x" << a.h;
}

}  // namespace
