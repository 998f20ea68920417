/*
 * Runs the runner's frame. Input sets key_jump or cuts vsp, then update_player settles the turn,
 * the jump, gravity and walls in a fixed order, because later steps overwrite in_air and wall that
 * earlier ones still read from the previous frame. Movement ends in scroll_world, which shifts
 * everything else by -hsp, or in a change of x once both history lists are empty and the run goes
 * backwards. Contacts take lives, and the last one hands the run's data to the controller before
 * the instance turns into the death body.
 */
#include "runner/obj_player.h"

#include <cmath>
#include <vector>

#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/init_game.h"
#include "runner/kinds.h"
#include "runner/obj_cam.h"
#include "runner/obj_fork.h"
#include "runner/obj_game.h"
#include "runner/obj_hi_banner.h"
#include "runner/obj_player_die.h"
#include "runner/obj_shadow.h"
#include "runner/room_layout.h"
#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"
#include "runner/world/obj_move.h"

namespace runner {

namespace {

constexpr int kHapticSpikes = 94;
constexpr int kHapticPoppers = 101;
constexpr double kAnimationSpeed = 0.25;
constexpr double kWallDrift = 0.1;  // layer 3 creeps on while the runner stands at a wall
// Bounds the pixel-by-pixel loops, so a gap that never meets its obstacle still ends after 64
// steps.
constexpr int kMaxGapPixels = 64;

// Horizontal parallax of background layers 1 to 7, px per frame.
constexpr std::array<double, 8> kParallax = {0, 2.5, 0.5, 1.1, 2.5, 3.5, 4, 8};

// Zero gives 0, so a loop stepping by sign(v) stays where it is when there is no speed.
int sign(double v) {
  return (v > 0) - (v < 0);
}

struct ContactRule {
  engine::TypeId cls;
  Contact contact;
};

// The runner's contact rules by class, resolved once every type is registered.
const std::vector<ContactRule>& contact_rules() {
  // Filled on the first call and kept, so a type registered after that gets no rule. The order of
  // kKinds is preserved, and it matters because on_collision stops at the first match.
  static const std::vector<ContactRule> rules = [] {
    std::vector<ContactRule> out;
    for (const auto& k : kKinds) {
      // Solid kinds are left out because update_player stops the runner at them by testing
      // positions.
      if (k.contact == Contact::none || k.contact == Contact::solid) continue;
      if (auto t = engine::TypeRegistry::get().find(k.object)) out.push_back({*t, k.contact});
    }
    return out;
  }();
  return rules;
}

}  // namespace

void init_player(Movement& m) {
  m = Movement{};
}

// Tries the character first, then the default: "donut" when dead looks for s_donut_dead, then
// s_zorbel_dead. The result can still be null if both lookups fail.
const engine::Sprite* character_sprite(const engine::Room& room, const std::string& id, bool dead) {
  const std::string suffix = dead ? "_dead" : "";
  if (const engine::Sprite* s = sprite(room, "s_" + id + suffix)) return s;
  return sprite(room, "s_zorbel" + suffix);
}

void obj_player::on_create() {
  init_player(*this);
  obj_game* g = controller(room());
  pick_cha = g ? g->chars.c[static_cast<std::size_t>(g->chars.selected)] : "zorbel";
  sprite_index = character_sprite(room(), pick_cha, false);
  if (!carrier(room())) room().create<obj_cam>(x, y - kCameraLift);
  // With a single life, the first lethal contact already brings the count to zero.
  room().set_lives(1);
  // The mask is the default character's whatever sprite is shown, so choosing a character does not
  // change what the runner collides with.
  mask_index = sprite(room(), "s_zorbel");
  image_xscale = kPlayerScale;
  image_yscale = kPlayerScale;
  image_speed = kAnimationSpeed;
  depth = -10;
  cnt = 0;
}

void obj_player::on_key_press(engine::Key key) {
  if (key == engine::Key::space) key_jump = 1;
}

void obj_player::on_key_release(engine::Key key) {
  // The division ignores the sign: a rise of -12 becomes -8, and a fall of 9 becomes 6.
  if (key == engine::Key::space) vsp /= kJumpCut;
}

void obj_player::on_step() {
  update_player();
  key_jump = 0;
  obj_game* g = controller(room());
  if (g && g->screen.game_mode == mode_picker) {
    visible = false;
    const std::string& id = g->chars.c[static_cast<std::size_t>(g->chars.selected)];
    // The sprite is looked up again only when the selection has changed.
    if (id != pick_cha) {
      pick_cha = id;
      sprite_index = character_sprite(room(), pick_cha, false);
    }
  } else {
    visible = true;
  }
}

bool obj_player::solid_fill_at(double px, double py) const {
  return room().tiles().find(kSolidFillDepth, px, py) != engine::kNoTile;
}

// Moves every obj_move, the three tile layers and the effects position by the same dx, so they
// keep their places relative to each other. A positive dx moves the world right. Tiles found at
// kTileCullX are removed before the shift.
void obj_player::scroll_world(double dx) {
  engine::Room& r = room();
  r.each<obj_move>([dx](obj_move& m) { m.x += dx; });
  for (double ty = 850; ty <= r.height() + kCell; ty += kCell) {
    for (int layer : {kBackFillDepth, kSolidFillDepth, kLiquidDepth}) {
      engine::TileId t = r.tiles().find(layer, kTileCullX, ty);
      if (t != engine::kNoTile) r.tiles().remove(t);
    }
  }
  for (int layer : {kBackFillDepth, kSolidFillDepth, kLiquidDepth}) r.tiles().shift(layer, dx, 0);
  if (obj_game* g = controller(r)) g->effects.part_pos += dx;
}

void obj_player::update_player() {
  engine::Room& r = room();
  obj_game* g = controller(r);
  const auto tile_link = engine::type_id<obj_tile_link>();
  walked = false;

  // 1-2: touch or left mouse: press jumps, release cuts the jump (or slows a fall).
  if (r.input().pointer_pressed) key_jump = 1;
  if (r.input().pointer_released) vsp /= kJumpCut;

  // 3: a jump in the air against a wall turns the run around, in any mode.
  if (wall == 1 && in_air == 1 && key_jump == 1) run_direction = -run_direction;

  // 4: the jump itself. Nothing is buffered: a press that finds neither ground nor wall
  // is forgotten at the end of the frame.
  const bool can_jump_here =
      g && g->screen.game_mode != mode_picker && g->screen.game_mode != mode_settings && !g->screen.achieve;
  // wall and in_air still hold last frame's results here. can_jump_here is true only with a
  // controller, which is why g can be dereferenced below.
  if (key_jump == 1 && (in_air == 0 || wall == 1) && can_jump_here) {
    vsp = -jump;
    // The puff reads wall, in_air and run_direction from the runner as it is created, so it must
    // be made after the turn and before those fields are refreshed.
    if (pick_cha != "nyan") r.create<obj_shadow>(x, y);
    play_slot(*g, sound_jump);
  }

  // 5-6
  hsp = run_direction * run_speed;
  const bool history_empty = g ? (g->stream.back_list.empty() && g->stream.back_list_preload.empty()) : true;

  // 7: facing and horizontal parallax.
  auto& layers = r.backgrounds().layer;
  if (run_direction == 1) {
    image_xscale = kPlayerScale;
    // Feeds fill_probe_x: with x 100 and hsp 8 the probe is at 100 + 8 + 24 - 1 = 131. Running
    // back, it is at 100 - 8 - 24 = 68.
    add = -kLookOffset;
    if (wall == 0)
      for (int l = 1; l <= 7; ++l)
        layers[static_cast<std::size_t>(l)].x -= kParallax[static_cast<std::size_t>(l)];
  } else {
    image_xscale = -kPlayerScale;
    add = kLookOffset;
    // With no history left the world stands still on the way back, so the layers must stand still
    // too.
    if (wall == 0 && !history_empty)
      for (int l = 1; l <= 7; ++l)
        layers[static_cast<std::size_t>(l)].x += kParallax[static_cast<std::size_t>(l)];
  }

  // 8-10: ground, gravity and the vertical move, closing the last pixels one by one.
  in_air = r.place_meeting(*this, x, y + 1, tile_link) ? 0 : 1;
  // The test comes before the addition, so the speed can pass the limit by less than one grav:
  // 9.75 becomes 10.25.
  if (vsp < kMaxFall) vsp += grav;
  if (r.place_meeting(*this, x, y + vsp, tile_link)) {
    // The sign covers both floor and ceiling. The loop stops one pixel short of contact, and the
    // zeroed vsp then makes the addition below do nothing.
    for (int n = 0; n < kMaxGapPixels && !r.place_meeting(*this, x, y + sign(vsp), tile_link); ++n)
      y += sign(vsp);
    vsp = 0;
  }
  y += vsp;

  // 11: vertical parallax from the view's top edge.
  const double view_top = r.view(1).y;
  layers[6].y = 1200 - 0.01 * view_top;
  layers[5].y = 1200 - 0.015 * view_top;
  layers[4].y = layers[1].y = 1064 - 0.02 * view_top;

  // 12: landing clears the jump puffs.
  if (r.place_meeting(*this, x, y + 1, tile_link)) r.each<obj_shadow>([&r](obj_shadow& s) { r.destroy(s); });

  // 13: a wall ahead (a solid piece, or solid fill 32 px ahead) is met pixel by pixel.
  if (r.place_meeting(*this, x + hsp, y, tile_link) || solid_fill_at(fill_probe_x(x, hsp, add), y)) {
    // close_gap takes its direction from hsp, so it has to run before hsp is cleared.
    close_gap();
    hsp = 0;
  }

  // 14: the scroll. Past the end of the history the world stops and the runner walks.
  if (history_empty && run_direction == -1) {
    // This branch runs on every frame of the walk, so the count keeps it to a single fork.
    if (r.count<obj_fork>() == 0) r.create<obj_fork>(x, y);
    x += hsp;
    // Stays false when a wall has cleared hsp, even past the history.
    walked = hsp != 0;
  } else {
    r.each<obj_fork>([&r](obj_fork& f) { r.destroy(f); });
    scroll_world(-hsp);
  }

  // 15-16
  if (hsp == 0) {
    // Read by the next frame's turn and jump tests, and it also holds the parallax.
    wall = 1;
    layers[3].x -= kWallDrift;
  } else {
    wall = 0;
  }
  image_speed = in_air ? 0 : kAnimationSpeed;
}

void obj_player::close_gap() {
  engine::Room& r = room();
  obj_game* g = controller(r);
  const auto tile_link = engine::type_id<obj_tile_link>();
  const int dir = sign(hsp);
  // Repeats the condition that chooses between walking and scrolling, so the last pixels are
  // closed by the same kind of movement as the full step.
  const bool walks =
      g && g->stream.back_list.empty() && g->stream.back_list_preload.empty() && run_direction == -1;
  for (int n = 0; n < kMaxGapPixels; ++n) {
    // Tested before each step, so a runner already touching the wall does not move at all.
    if (r.place_meeting(*this, x + dir, y, tile_link) || solid_fill_at(fill_probe_x(x, dir, add), y)) break;
    if (walks) {
      x += dir;
    } else {
      scroll_world(-dir);
    }
  }
}

void obj_player::on_collision(engine::Instance& other) {
  engine::Room& r = room();
  services::Services& svc = game(r).services;
  for (const auto& rule : contact_rules()) {
    if (!other.is_a(rule.cls)) continue;
    switch (rule.contact) {
      case Contact::lethal_94:
      case Contact::lethal_101:
        r.set_lives(r.lives() - 1);
        svc.haptics->play(rule.contact == Contact::lethal_94 ? kHapticSpikes : kHapticPoppers);
        break;
      case Contact::explode:
        if (auto t = engine::TypeRegistry::get().find("obj_explosion")) r.create(*t, x, y);
        r.set_lives(r.lives() - 1);
        break;
      case Contact::pick_up: {
        obj_game* g = controller(r);
        if (g) play_slot(*g, sound_coin);
        if (auto pop = engine::TypeRegistry::get().find("obj_coin_pop")) {
          // Turns the coin itself into the pop. Without that type the score is raised directly and
          // the coin destroyed.
          r.change(other, *pop, true);  // the pop's creation adds the coin
        } else {
          r.set_score(r.score() + 1);
          r.destroy(other);
        }
        if (g) ini_score(*g);
        // cnt grows only while the pudding's running sprite is shown; the death body later bursts
        // that many coins. The null check keeps a missing sprite from matching a failed lookup.
        if (sprite_index && sprite_index == sprite(r, "s_pudding")) ++cnt;
        break;
      }
      case Contact::none:
      case Contact::solid:
        break;
    }
    // Only the first matching rule applies, so one call costs at most one life.
    return;
  }
}

// The controller's fields are filled before the change at the end, because the death body reads
// r_d for its direction and cnt for its coins.
void obj_player::on_no_more_lives() {
  engine::Room& r = room();
  if (obj_game* g = controller(r)) {
    g->run.player = false;
    g->run.r_d = run_direction;
    ++g->run.deaths;
    g->run.cnt = cnt;
  }
  if (r.count<obj_hi_banner>() == 1) {
    if (auto pop = engine::TypeRegistry::get().find("obj_start_pop"))
      r.change(*r.first<obj_hi_banner>(), *pop, true);
  }
  r.change<obj_player_die>(*this, true);
}

void obj_player::on_outside_room() {
  room().restart_room();
}

void draw_character(engine::Canvas& canvas, const engine::Room& room, const std::string& id,
                    const engine::Instance& look) {
  if (id != "jellybean" || !look.sprite_index) {
    look.draw_self(canvas);
    return;
  }
  const obj_game* g = controller(room);
  const engine::Color tint = engine::Color::from_bgr(g ? g->chars.pick_color : 0xFFFFFF);
  const int n = look.sprite_index->frame_count();
  // Wraps the running index into the sprite: 5.75 with 4 frames gives 5 % 4 = 1. A sprite without
  // frames gives 0 instead of a division by zero.
  const int frame = n > 0 ? static_cast<int>(std::floor(look.image_index)) % n : 0;
  canvas.draw_sprite(*look.sprite_index, frame, look.x, look.y, look.image_xscale, look.image_yscale,
                     look.image_angle, tint, look.image_alpha);
  if (const engine::Sprite* face = sprite(room, "s_jellybean_face"))
    canvas.draw_sprite(*face, frame % std::max(1, face->frame_count()), look.x, look.y, look.image_xscale,
                       look.image_yscale, look.image_angle, engine::kWhite, look.image_alpha);
}

void obj_player::on_draw(engine::Canvas& canvas) {
  draw_character(canvas, room(), pick_cha, *this);
}

}  // namespace runner
