#include "engine/platform/sdl_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

// Screen coordinates are kept within what an int holds, far outside any frame.
constexpr double kCoordinateLimit = 1e7;
constexpr double kFullByte = 255;
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

// A screen edge at the pixel whose centre it passes, as a GPU rasterises a quad.
int snap(double v) {
  // Halves round up: 2.4 gives 2, 2.5 gives 3 and -2.5 gives -2. Clamping comes first because
  // converting a double too large for an int is undefined.
  return static_cast<int>(std::floor(std::clamp(v, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

std::uint8_t alpha_byte(double alpha) {
  // Rounds to the nearest step, so 0.5 becomes 128. Alphas below about 0.002 become 0, which the
  // callers treat as nothing to draw.
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * kFullByte));
}

SDL_BlendMode sdl_blend(Blend b) {
  return b == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

const Image* frame_of(const Sprite& s, int frame) {
  const int n = s.frame_count();
  if (n == 0) return nullptr;
  // Frame numbers wrap both ways. In C++ -1 % 4 is -1, so n is added and the remainder taken
  // again: -1 of 4 frames gives 3, and 9 gives 1.
  return &s.frames[static_cast<std::size_t>(((frame % n) + n) % n)];
}

}  // namespace

// A screen area before rounding, with how the picture is mirrored and turned in it.
struct SdlCanvas::Quad {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool flip_x = false;
  bool flip_y = false;
  double angle = 0;                 // degrees, counter-clockwise
  double pivot_x = 0, pivot_y = 0;  // screen point the turn is about

  // The area between the corners (ax, ay) and (bx, by), given in either order, mirrored
  // along each axis that is flipped.
  static Quad between(double ax, double ay, double bx, double by, bool flip_x, bool flip_y) {
    Quad q;
    q.left = std::min(ax, bx);
    q.right = std::max(ax, bx);
    q.top = std::min(ay, by);
    q.bottom = std::max(ay, by);
    q.flip_x = flip_x;
    q.flip_y = flip_y;
    return q;
  }
};

std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The renderer draws into target textures; its own surface is never looked at.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kFrameFormat);
  if (!surface) fail("cannot make an off-screen surface");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    // No canvas owns the surface yet, so it is freed by hand. Once the canvas is built its
    // destructor does this, also when ensure_target() throws.
    SDL_FreeSurface(surface);
    fail("cannot make a software renderer");
  }
  std::unique_ptr<SdlCanvas> c(new SdlCanvas(renderer, surface, true));
  c->ensure_target(width, height);
  return c;
}

std::unique_ptr<SdlCanvas> SdlCanvas::on_renderer(SDL_Renderer* renderer, int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (!renderer || !SDL_RenderTargetSupported(renderer)) fail("the renderer cannot draw into textures");
  std::unique_ptr<SdlCanvas> c(new SdlCanvas(renderer, nullptr, false));
  c->on_window_ = SDL_RenderGetWindow(renderer) != nullptr;
  // The frame texture is made when a frame first needs it.
  c->width_ = std::max(width, 1);
  c->height_ = std::max(height, 1);
  return c;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* owned_surface, bool owns_renderer)
    : renderer_(renderer),
      surface_(owned_surface),
      owns_renderer_(owns_renderer),
      atlas_(renderer, kFrameFormat) {}

SdlCanvas::~SdlCanvas() {
  // Textures belong to the renderer and go first; the software renderer draws on the surface, so
  // the surface goes last.
  forget_textures();
  if (target_) SDL_DestroyTexture(target_);
  if (owns_renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlCanvas::forget_textures() {
  atlas_.clear();
}

void SdlCanvas::ensure_target(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  width_ = width;
  height_ = height;
  if (target_ && width == target_w_ && height == target_h_) return;
  if (target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  target_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target_) fail("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " frame");
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  target_w_ = width;
  target_h_ = height;
  bind_target();
}

void SdlCanvas::bind_target() {
  SDL_Texture* want = direct_ ? nullptr : target_;
  if (SDL_GetRenderTarget(renderer_) != want) SDL_SetRenderTarget(renderer_, want);
}

void SdlCanvas::leave_window() {
  turned_this_frame_ = true;
  if (!direct_) return;
  std::vector<std::uint32_t> so_far(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  // Should the frame not move, it goes on in the window (where it still is).
  if (SDL_RenderReadPixels(renderer_, nullptr, kFrameFormat, so_far.data(), width_ * 4) != 0) return;
  direct_ = false;
  ensure_target(width_, height_);
  if (SDL_UpdateTexture(target_, nullptr, so_far.data(), width_ * 4) != 0) direct_ = true;
}

bool SdlCanvas::fits_window_exactly(int width, int height) const {
  if (!on_window_ || frames_kept_) return false;
  int out_w = 0, out_h = 0, win_w = 0, win_h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0) return false;
  SDL_GetWindowSize(SDL_RenderGetWindow(renderer_), &win_w, &win_h);
  return out_w == width && out_h == height && win_w == width && win_h == height;
}

void SdlCanvas::begin_frame(int width, int height, Color clear) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  presented_ = false;
  // A frame that turned pictures is most likely followed by one that turns them too: that
  // one starts in the frame texture, sparing a move half way.
  const bool turned_before = turned_this_frame_;
  turned_this_frame_ = false;
  direct_ = !turned_before && fits_window_exactly(width, height);
  if (direct_) {
    width_ = width;
    height_ = height;
  } else {
    ensure_target(width, height);
  }
  bind_target();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

// Says whether a quad surely misses the frame. It may let through a turned picture that just
// misses, but does not reject one that shows. With the pivot at (-50, 100) and sides 10 away on
// each axis, the reach is about 14.1, so the right edge is about -35.9 and the quad is skipped.
bool SdlCanvas::outside_frame(const Quad& q) const {
  double l = q.left, t = q.top, r = q.right, b = q.bottom;
  if (q.angle != 0) {
    // Turned about the pivot, the picture stays within reach of its farthest corner.
    const double dx = std::max(std::abs(q.left - q.pivot_x), std::abs(q.right - q.pivot_x));
    const double dy = std::max(std::abs(q.top - q.pivot_y), std::abs(q.bottom - q.pivot_y));
    const double reach = std::hypot(dx, dy);
    l = q.pivot_x - reach;
    r = q.pivot_x + reach;
    t = q.pivot_y - reach;
    b = q.pivot_y + reach;
  }
  return r < 0 || b < 0 || l > width_ || t > height_;
}

void SdlCanvas::copy(const Image& frame, int sx, int sy, int sw, int sh, const Quad& q, Color tint,
                     double alpha) {
  const std::uint8_t a = alpha_byte(alpha);
  if (a == 0 || sw <= 0 || sh <= 0) return;
  const int l = snap(q.left);
  const int t = snap(q.top);
  const int r = snap(q.right);
  const int b = snap(q.bottom);
  if (r <= l || b <= t || outside_frame(q)) return;
  // Upright pictures drawn at whole multiples of their size sample every pixel well inside a
  // texel, wherever they sit in a texture: those come from the shared pages. Any other draw
  // (turned, or stretched by a fraction) could sample a texel's very edge, where rounding
  // depends on the texture's size, so its picture keeps a texture of its own.
  const bool whole_multiple =
      q.angle == 0 && (sw == 1 || (r - l) % sw == 0) && (sh == 1 || (b - t) % sh == 0);
  const TextureAtlas::Region* cached = whole_multiple ? atlas_.packed(frame) : atlas_.alone(frame);
  if (!cached) return;
  SDL_Texture* tex = cached->texture;
  bind_target();
  // Fog keeps each pixel's alpha and blackens its colour.
  const Color mod = fog_ ? kBlack : tint;
  SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(tex, a);
  // An opaque picture (or part of one) drawn upright and unfaded covers what is below it: a plain copy
  // gives the same pixels and spares the software renderer its blending (the fill tiles).
  const bool covers = a == 0xFF && blend_ == Blend::normal && q.angle == 0 &&
                      atlas_.opaque_area(frame, *cached, sx, sy, sw, sh);
  SDL_SetTextureBlendMode(tex, covers ? SDL_BLENDMODE_NONE : sdl_blend(blend_));
  const SDL_Rect src{cached->x + sx, cached->y + sy, sw, sh};
  const SDL_Rect dst{l, t, r - l, b - t};
  if (q.angle == 0 && !q.flip_x && !q.flip_y) {
    SDL_RenderCopy(renderer_, tex, &src, &dst);
    return;
  }
  if (q.angle != 0) {
    leave_window();
    bind_target();
  }
  const int flip = (q.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (q.flip_y ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect dstf{static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l),
                       static_cast<float>(b - t)};
  const SDL_FPoint centre{static_cast<float>(q.pivot_x - l), static_cast<float>(q.pivot_y - t)};
  // SDL turns clockwise on screen; the game's angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, tex, &src, &dstf, -q.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::draw_sprite(const Sprite& s, int frame, double x, double y, double xscale, double yscale,
                            double angle, Color tint, double alpha) {
  const Image* img = frame_of(s, frame);
  if (!img || xscale == 0 || yscale == 0) return;
  const double ox = x - offset_x_;
  const double oy = y - offset_y_;
  const double ax = ox - s.xorigin * xscale;
  const double bx = ox + (img->width - s.xorigin) * xscale;
  const double ay = oy - s.yorigin * yscale;
  const double by = oy + (img->height - s.yorigin) * yscale;
  Quad q = Quad::between(ax, ay, bx, by, xscale < 0, yscale < 0);
  q.angle = angle;
  q.pivot_x = ox;
  q.pivot_y = oy;
  copy(*img, 0, 0, img->width, img->height, q, tint, alpha);
}

void SdlCanvas::draw_sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h,
                                      Color tint, double alpha) {
  const Image* img = frame_of(s, frame);
  if (!img || w == 0 || h == 0) return;
  const double ax = x - offset_x_;
  const double ay = y - offset_y_;
  const Quad q = Quad::between(ax, ay, ax + w, ay + h, w < 0, h < 0);
  copy(*img, 0, 0, img->width, img->height, q, tint, alpha);
}

void SdlCanvas::draw_sprite_part(const Sprite& sheet, int left, int top, int w, int h, double x, double y,
                                 double xscale, double yscale, Color tint, double alpha) {
  const Image* img = frame_of(sheet, 0);
  if (!img || xscale == 0 || yscale == 0) return;
  // Only the part of the area that lies on the sheet is drawn, where it would have been.
  const int cl = std::max(left, 0);
  const int ct = std::max(top, 0);
  const int cr = std::min(left + w, img->width);
  const int cb = std::min(top + h, img->height);
  if (cr <= cl || cb <= ct) return;
  const double ox = x - offset_x_;
  const double oy = y - offset_y_;
  const double ax = ox + (cl - left) * xscale;
  const double bx = ox + (cr - left) * xscale;
  const double ay = oy + (ct - top) * yscale;
  const double by = oy + (cb - top) * yscale;
  const Quad q = Quad::between(ax, ay, bx, by, xscale < 0, yscale < 0);
  copy(*img, cl, ct, cr - cl, cb - ct, q, tint, alpha);
}

// Fog plays no part here: fills and lines keep the colour they are given.
void SdlCanvas::use_draw_colour(Color color, double alpha) {
  bind_target();
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(blend_));
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha_byte(alpha));
}

// Takes screen coordinates, with the view offset already subtracted, and corners in any order.
// draw_line() calls this rather than fill_rect(), which would subtract the offset a second time.
void SdlCanvas::fill_pixels(double x1, double y1, double x2, double y2, Color color, double alpha) {
  const int l = snap(std::min(x1, x2));
  const int r = snap(std::max(x1, x2));
  const int t = snap(std::min(y1, y2));
  const int b = snap(std::max(y1, y2));
  if (r <= l || b <= t || alpha_byte(alpha) == 0) return;
  use_draw_colour(color, alpha);
  const SDL_Rect rect{l, t, r - l, b - t};
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlCanvas::fill_rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
  fill_pixels(x1 - offset_x_, y1 - offset_y_, x2 - offset_x_, y2 - offset_y_, color, alpha);
}

void SdlCanvas::draw_line(double x1, double y1, double x2, double y2, double width, Color color,
                          double alpha) {
  const double ax = x1 - offset_x_;
  const double ay = y1 - offset_y_;
  const double bx = x2 - offset_x_;
  const double by = y2 - offset_y_;
  const double half = std::max(width, 1.0) / 2;
  // Upright and level lines are exact rectangles.
  if (ax == bx) {
    fill_pixels(ax - half, ay, ax + half, by, color, alpha);
    return;
  }
  if (ay == by) {
    fill_pixels(ax, ay - half, bx, ay + half, color, alpha);
    return;
  }
  const std::uint8_t a = alpha_byte(alpha);
  if (a == 0) return;
  const double len = std::hypot(bx - ax, by - ay);
  const double nx = -(by - ay) / len * half;
  const double ny = (bx - ax) / len * half;
  const SDL_Color c{color.r, color.g, color.b, a};
  auto vertex = [&](double vx, double vy) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(vx), static_cast<float>(vy)}, c, SDL_FPoint{0, 0}};
  };
  const SDL_Vertex v[4] = {vertex(ax + nx, ay + ny), vertex(ax - nx, ay - ny), vertex(bx + nx, by + ny),
                           vertex(bx - nx, by - ny)};
  const int indices[6] = {0, 1, 2, 1, 3, 2};
  leave_window();
  use_draw_colour(color, alpha);
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

Image SdlCanvas::read_pixels() {
  Image img;
  if (!frame_kept()) return img;
  img.width = width_;
  img.height = height_;
  img.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  bind_target();
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), width_ * 4) != 0) {
    fail("cannot read the frame");
  }
  // A frame is a picture of the screen: nothing in it is see-through.
  for (std::uint32_t& p : img.pixels) p |= 0xFF000000u;
  return img;
}

void SdlCanvas::present(SDL_Renderer* window_renderer, int window_w, int window_h) {
  if (window_renderer != renderer_) return;
  if (direct_) {
    SDL_RenderPresent(renderer_);
    presented_ = true;
    return;
  }
  if (!target_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const SDL_Rect dst{0, 0, std::max(window_w, 1), std::max(window_h, 1)};
  SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
