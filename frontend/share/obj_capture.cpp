/*
 * Takes the share picture through an object that lives for one draw. A request hides the named
 * buttons and creates the object; its very low depth puts its draw after the world's, where it
 * stamps the canvas, captures the frame, shows the buttons again and destroys itself. Sharing
 * later refers to the picture by its file name.
 */
#include "frontend/share/obj_capture.h"

#include <cmath>

#include "engine/core/room.h"
#include "frontend/view_terms.h"
#include "runner/fonts.h"
#include "runner/game.h"
#include "runner/obj_game.h"
#include "services/build_settings.h"

namespace frontend {

namespace {
// Drawn after every other object of the world, before the screen overlay.
constexpr int kCaptureDepth = -1'000'000;
constexpr double kStampScale = 4;
constexpr double kStampLeft = 25;
constexpr double kStampEdge = 21;
constexpr double kLogoScale = 2;
constexpr double kLogoFromRight = 95;
constexpr double kLogoFromBottom = 55;
}  // namespace

void obj_capture::on_create() {
  depth = kCaptureDepth;
}

void obj_capture::on_draw(engine::Canvas& canvas) {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  const runner::obj_game* g = runner::controller(r);
  if (stamp != StampPlace::none && g) {
    const std::string best =
        "BEST " + runner::star_glyph(g->run.star) + std::to_string(std::llround(g->run.hi_score));
    const bool top = stamp == StampPlace::top;
    // The alignment changes with the edge, so the text grows into the view from either side
    // instead of out of it.
    canvas.draw_text(v.L + kStampLeft, top ? v.T + kStampEdge : v.B - kStampEdge, best,
                     {&g->fonts.font_big, engine::HAlign::left,
                      top ? engine::VAlign::top : engine::VAlign::bottom, kStampScale, kStampScale});
    if (const engine::Sprite* logo = runner::sprite(r, "s_logo"))
      canvas.draw_sprite(*logo, 0, v.L + v.W - kLogoFromRight, v.B - kLogoFromBottom, kLogoScale, kLogoScale);
  }
  const auto& capture = runner::game(r).app.capture_frame;
  // Stamping has to come before this call to be in the picture. Without a capture hook saved is
  // false, yet the buttons below still return.
  saved = capture && capture(r.workdir() / kScreenshotFile, static_cast<int>(std::lround(v.W)),
                             static_cast<int>(std::lround(v.H)));
  // Handles are looked up again because a button may have been destroyed since the request; such a
  // one is skipped.
  for (const engine::Handle& h : left_out)
    if (engine::Instance* i = r.get(h)) i->visible = true;
  r.destroy(*this);
}

void request_capture(engine::Room& room, StampPlace stamp, std::vector<engine::Handle> left_out) {
  for (const engine::Handle& h : left_out)
    if (engine::Instance* i = room.get(h)) i->visible = false;
  if (const auto& prepare = runner::game(room).app.prepare_capture) prepare();
  obj_capture* c = room.create<obj_capture>(0, 0);
  c->stamp = stamp;
  c->left_out = std::move(left_out);
}

void share_with_picture(engine::Room& room, double x, double y, std::string_view text) {
  services::Share& share = *runner::game(room).services.share;
  const ViewTerms v = view_terms(room);
  // The anchor is relative to the view: x = 500 with the view's left at 300 gives 200.
  share.anchor(x - v.L, y - v.T, 0, 0);
  share.prepare();
  share.add_text(text);
  share.add_link(services::build_settings::kHomePage);
  share.add_image(kScreenshotFile);
  share.launch();
}

}  // namespace frontend
