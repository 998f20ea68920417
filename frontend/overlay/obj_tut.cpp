/*
 * Shows one hint picture in screen coordinates. The step decides where it stands and whether it
 * lives, from the runner count, the game mode and the pending-tutorial flag; the draw picks the
 * picture from the run's distance and can also end the hint.
 */
#include "frontend/overlay/obj_tut.h"

#include <array>
#include <cmath>

#include "runner/game.h"
#include "runner/obj_game.h"
#include "runner/obj_player.h"

namespace frontend {

namespace {

constexpr double kEase = 1.0 / 10.0;
constexpr std::string_view kOwnImage = "s_tut";

// What the tutorial course asks for along its length: a first hint once the runner is
// under way, then hold for a high jump, jump twice, a short tap, and well done.
constexpr std::array<HintStage, 6> kStages = {{{0, ""},
                                               {4, kOwnImage},
                                               {6, "s_tut_hold"},
                                               {9, "s_tut_double"},
                                               {13, "s_tut_short"},
                                               {17, "s_tut_thumb"}}};

}  // namespace

std::string_view hint_image_at(double distance, bool& finished) {
  finished = distance >= obj_tut::kFinishedAt;
  std::string_view image;
  // The last stage reached wins, so the table must stay in rising order: at 7 metres the stages
  // from 0, 4 and 6 match and "s_tut_hold" stays.
  for (const HintStage& s : kStages)
    if (distance >= s.from) image = s.image;
  return finished ? std::string_view{} : image;
}

void obj_tut::on_create() {
  depth = kDepth;
  image_speed = kAnimation;
  image_xscale = image_yscale = kScale;
  image = kOwnImage;
  sprite_index = runner::sprite(room(), image);
  xx = room().gui_width() / 2;
  yy = room().gui_height() + kBelowScreen;
}

void obj_tut::on_step() {
  engine::Room& r = room();
  if (r.count<runner::obj_player>() == 0) {
    r.destroy(*this);
    return;
  }
  const runner::obj_game* g = runner::controller(r);
  const double h = r.gui_height();
  const double stand = h * kHeightShare;
  if (g && g->screen.game_mode > runner::mode_title) {
    if (!g->run.tut) {
      // It eases towards 100 px below the screen but counts as gone past 95, because easing never
      // quite reaches its target.
      yy += (h + kBelowScreen - yy) * kEase;
      if (yy > h + kGoneBelow) {
        r.destroy(*this);
        return;
      }
    } else {
      yy = stand;
    }
  } else {
    yy += (stand - yy) * kEase;
  }
  xx = r.gui_width() / 2;
}

void obj_tut::on_draw_gui(engine::Canvas& canvas) {
  engine::Room& r = room();
  const runner::obj_game* g = runner::controller(r);
  // Cleared first, so each early return below leaves it false.
  drawn = false;
  if (!g) return;
  if (g->screen.game_mode > runner::mode_title) {
    bool finished = false;
    const std::string_view chosen = hint_image_at(g->run.distance, finished);
    if (finished) {
      r.destroy(*this);
      return;
    }
    if (chosen.empty()) return;
    // The sprite is looked up by name only when the hint changes, not in each frame.
    if (chosen != image) {
      image = chosen;
      sprite_index = runner::sprite(r, image);
    }
  }
  if (!sprite_index) return;
  // At least 1, so the remainder below never divides by zero; with 4 frames, an index of 5.75
  // draws frame 1.
  const int n = std::max(1, sprite_index->frame_count());
  canvas.draw_sprite(*sprite_index, static_cast<int>(std::floor(image_index)) % n, xx, yy, kScale, kScale);
  drawn = true;
}

}  // namespace frontend
