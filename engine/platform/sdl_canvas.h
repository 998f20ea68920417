#pragma once
// A canvas on an SDL renderer. A frame is drawn into a target texture of the frame's size,
// which a window then stretches over itself (present), and the headless game draws on a
// software renderer that needs no window or video driver at all (offscreen). A window whose
// pixels are exactly the frame's is drawn into straight, without the copy, until a draw
// comes that could land on other pixels there (see leave_window); such a frame is readable
// only until it is shown.
// Pixel art is always sampled nearest-neighbour, and draw positions are rounded to whole
// pixels at the edges, so neighbouring tiles never leave seams and every renderer gives
// the same picture.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/platform/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlCanvas final : public Canvas {
 public:
  // A canvas with its own software renderer. Throws std::runtime_error when SDL cannot
  // make one.
  static std::unique_ptr<SdlCanvas> offscreen(int width, int height);
  // A canvas on a window's renderer, which it does not own and which must outlive it.
  // Throws std::runtime_error when the renderer cannot draw into textures.
  static std::unique_ptr<SdlCanvas> on_renderer(SDL_Renderer* renderer, int width, int height);

  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Resizes the frame when the size changes (the picture is then lost).
  void begin_frame(int width, int height, Color clear) override;
  void draw_sprite(const Sprite& s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, Color tint = kWhite, double alpha = 1) override;
  void draw_sprite_stretched(const Sprite& s, int frame, double x, double y, double w, double h,
                             Color tint = kWhite, double alpha = 1) override;
  void draw_sprite_part(const Sprite& sheet, int left, int top, int w, int h, double x, double y,
                        double xscale = 1, double yscale = 1, Color tint = kWhite, double alpha = 1) override;
  // Covers [min(x1, x2), max(x1, x2)) x [min(y1, y2), max(y1, y2)).
  void fill_rect(double x1, double y1, double x2, double y2, Color color, double alpha = 1) override;
  // A band `width` pixels wide centred on the segment.
  void draw_line(double x1, double y1, double x2, double y2, double width, Color color,
                 double alpha = 1) override;

  // The frame as drawn so far (until the next begin_frame, the last frame), opaque; an empty
  // image when the frame went straight into the window and has been shown (frame_kept).
  Image read_pixels();
  // Whether the last frame can still be read.
  bool frame_kept() const { return !direct_ || !presented_; }
  // With true, frames always go through the frame texture, so each stays readable after it
  // is shown.
  void set_frames_kept(bool kept) { frames_kept_ = kept; }
  // Whether the frame being drawn goes straight into the window.
  bool drawing_direct() const { return direct_; }
  // Shows the frame stretched over a window of `window_w` x `window_h` pixels, through
  // `window_renderer`, which must be the renderer this canvas draws with.
  void present(SDL_Renderer* window_renderer, int window_w, int window_h);

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Sprite frames are packed into the canvas's atlas on first use and kept, keyed by the
  // frame's address: a canvas that outlives the sprites it drew must forget them.
  std::size_t cached_images() const { return atlas_.images(); }
  // Packs `images` into the atlas now, all at once, instead of one by one as each is first
  // drawn (see TextureAtlas::preload).
  void preload(const std::vector<const Image*>& images) { atlas_.preload(images); }
  std::size_t cached_textures() const { return atlas_.textures(); }
  void forget_textures();

 private:
  struct Quad;

  SdlCanvas(SDL_Renderer* renderer, SDL_Surface* owned_surface, bool owns_renderer);
  void ensure_target(int width, int height);
  // Binds where this frame is drawn: the window's back buffer or the frame texture.
  void bind_target();
  // Whether a frame of this size is drawn straight into the window.
  bool fits_window_exactly(int width, int height) const;
  // Takes a frame begun straight in the window on in the frame texture, with what it holds
  // so far. A turned picture or a slanted line can cover other pixels in a window than in a
  // texture (the two are rasterised upside down to each other), so they are never drawn
  // straight; the frame after one that drew them starts in the texture.
  void leave_window();
  // Whether nothing of `q` can reach the frame, so drawing it can be skipped.
  bool outside_frame(const Quad& q) const;
  // Draws `src` of `frame` over the screen area `q`, mirrored and turned as it says.
  void copy(const Image& frame, int sx, int sy, int sw, int sh, const Quad& q, Color tint, double alpha);
  void fill_pixels(double x1, double y1, double x2, double y2, Color color, double alpha);
  void use_draw_colour(Color color, double alpha);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the software renderer's own surface, when owned
  bool owns_renderer_ = false;
  SDL_Texture* target_ = nullptr;
  int target_w_ = 0, target_h_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool on_window_ = false;          // the renderer draws a window
  bool direct_ = false;             // this frame goes straight into the window
  bool presented_ = false;          // ... and has been shown
  bool frames_kept_ = false;        // never straight into the window
  bool turned_this_frame_ = false;  // a draw of this frame cannot go straight into the window
  TextureAtlas atlas_;
};

}  // namespace engine
