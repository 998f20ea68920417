/*
 * Plays the death from the moment the runner is changed into this body. Creation picks the sprite
 * and adds the character's extra, and each step turns the body, applies gravity and lets land stop
 * it. The first landing makes the ghost and clears g, which for the can also switches drawing from
 * a waiting flood to a rising one. Particle handles from the extra are kept in the object so that
 * the system can be steered while the room runs and destroyed when it ends.
 */
#include "runner/obj_player_die.h"

#include <cmath>

#include "runner/death/obj_fedora.h"
#include "runner/death/obj_fortune_dead.h"
#include "runner/death/obj_knife.h"
#include "runner/death/obj_player_ghost.h"
#include "runner/death/obj_stash.h"
#include "runner/game.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"
#include "runner/obj_shadow.h"
#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/tiling.h"

namespace runner {

namespace {

constexpr double kAccessoryAbove = 32;   // px: the hat and the moustache start above the body
constexpr double kKnifeLeft = 16;        // px
constexpr double kCookieHalfRight = 32;  // px
constexpr double kCoinLineHalf = 5;      // px: the pudding's coins leave a short diagonal
constexpr int kMoneyShakePriority = 5;
constexpr double kSprayWiggle = 10;  // degrees
constexpr double kSprayUp = 90;      // degrees from the can's angle

// Wraps in both directions: index -0.5 with 4 frames floors to -1, and -1 % 4 is -1 in C++, so
// adding 4 gives frame 3.
int frame_of(const engine::Sprite& s, double index) {
  const int n = s.frame_count();
  if (n <= 0) return 0;
  int f = static_cast<int>(std::floor(index)) % n;
  return f < 0 ? f + n : f;
}

}  // namespace

FallPace fall_pace(const engine::Room& room) {
  if (room.measured_fps() <= kSlowDeathFps) return {kSlowDeathGravity, kSlowTurnDivisor};
  return {kGravity, kTurnDivisor};
}

// A missing controller, or any value other than -1, counts as a run to the right.
int death_direction(const engine::Room& room) {
  const obj_game* g = controller(room);
  return g && g->run.r_d == -1 ? -1 : 1;
}

void obj_player_die::on_changed_from(engine::Instance& old) {
  // Copies only the Movement part of the runner. A change from another type leaves these fields as
  // they were.
  if (old.is_a<obj_player>()) static_cast<Movement&>(*this) = static_cast<obj_player&>(old);
}

void obj_player_die::on_create() {
  engine::Room& r = room();
  // A body that died in mid-jump starts from rest: no speed is handed over.
  vsp = 0;
  grav = kGravity;
  obj_game* ctl = controller(r);
  pick_cha = ctl ? ctl->chars.c[static_cast<std::size_t>(ctl->chars.selected)] : "zorbel";
  g = 1;
  // The zombie keeps its running sprite and goes on animating; the others show a still first frame
  // of their dead sprite.
  if (pick_cha == "zombie") {
    sprite_index = character_sprite(r, pick_cha, false);
    image_speed = 0.25;
  } else {
    sprite_index = character_sprite(r, pick_cha, true);
    image_index = 0;
    image_speed = 0;
  }
  if (ctl) play_slot(*ctl, sound_death);
  mask_index = sprite(r, "s_zorbel_dead");
  image_yscale = kPlayerScale;
  r.each<obj_shadow>([&r](obj_shadow& s) { r.destroy(s); });
  // Needs pick_cha, which is set above.
  death_extra();
  const engine::View& v = r.view(1);
  // The flood's surface starts at the bottom edge of the view.
  up = v.y + v.h;
  vi = 0;
}

void obj_player_die::death_extra() {
  engine::Room& r = room();
  // Stores the handles in the base part and raises made_particles, without which on_room_end would
  // leave the system alone.
  auto keep = [this](const ParticleHandles& made) {
    static_cast<ParticleHandles&>(*this) = made;
    made_particles = true;
  };
  if (pick_cha == "donut") {
    keep(scr_particle_sprinkle(r, x, y));
  } else if (pick_cha == "frankfurt") {
    r.create<obj_fedora>(x, y - kAccessoryAbove);
  } else if (pick_cha == "pancake") {
    r.create<obj_stash>(x, y - kAccessoryAbove);
  } else if (pick_cha == "cereal") {
    r.create<obj_knife>(x - kKnifeLeft, y);
  } else if (pick_cha == "fortune") {
    r.create<obj_fortune_dead>(x + kCookieHalfRight, y);
  } else if (pick_cha == "can") {
    keep(scr_particle_soda(r, x, y));
  } else if (pick_cha == "pres") {
    keep(scr_particle_coal(r, x, y));
  } else if (pick_cha == "pudding") {
    const obj_game* ctl = controller(r);
    // A run without counted coins gets neither the sound nor a particle system.
    if (ctl && ctl->run.cnt > 0) {
      if (const engine::Sound* s = sound(r, "snd_money_shake"))
        r.audio().play(*s, kMoneyShakePriority, false);
      keep(scr_particle_coin(r, x, y, -kCoinLineHalf, -kCoinLineHalf, kCoinLineHalf, kCoinLineHalf,
                             ctl->run.cnt));
    }
  }
}

void obj_player_die::on_step() {
  engine::Room& r = room();
  const FallPace pace = fall_pace(r);
  grav = pace.gravity;
  const double target = death_direction(r) == 1 ? kLyingAngle : -kLyingAngle;
  image_xscale = death_direction(r) == 1 ? kPlayerScale : -kPlayerScale;
  // Closes a share of the remaining angle each step, so the turn slows as it nears the target:
  // with divisor 5 it goes 0, 18, 32.4, 43.92 toward 90.
  image_angle += (target - image_angle) / pace.turn_divisor;
  if (vsp < kMaxFall) vsp += grav;
  // Must come before y is moved: land closes the gap itself and clears vsp, so the body is not
  // pushed into the ground.
  land();
  y += vsp;
  r.backgrounds().layer[3].x -= kBodyLayer3Drift;
  if (pick_cha == "can") {
    if (engine::ParticleType* spray = r.particles().type(particle1)) {
      // The spray turns with the can: upright at angle 0 it points to 90, and lying at 90 it
      // points to 180.
      const double dir = image_angle + kSprayUp;
      spray->direction = {dir, dir, 0, kSprayWiggle};
    }
  }
}

void obj_player_die::land() {
  engine::Room& r = room();
  const auto tile_link = engine::type_id<obj_tile_link>();
  // Solid pieces are met by the turned mask; the solid fill by the point under the feet.
  auto blocked = [&](double dy) {
    return r.place_meeting(*this, x, y + dy, tile_link) ||
           r.tiles().find(kSolidFillDepth, x, y + dy + kFillProbeBelow) != engine::kNoTile;
  };
  if (!blocked(vsp)) return;
  // Stops when one more pixel would be blocked, or after kMaxStepDown pixels.
  for (int n = 0; n < kMaxStepDown && !blocked(1); ++n) y += 1;
  vsp = 0;
  // A resting body is blocked again on later steps, as gravity keeps pulling, so g limits this to
  // one ghost.
  if (g == 1) {
    if (pick_cha == "ghost") visible = false;
    r.create<obj_player_ghost>(x, y);
    g = 0;
  }
}

void obj_player_die::on_draw(engine::Canvas& canvas) {
  engine::Room& r = room();
  if (!sprite_index) return;
  const int frame = frame_of(*sprite_index, image_index);
  if (pick_cha == "jellybean") {
    const obj_game* ctl = controller(r);
    const engine::Color tint = engine::Color::from_bgr(ctl ? ctl->chars.pick_color : 0xFFFFFF);
    canvas.draw_sprite(*sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, tint,
                       image_alpha);
    if (const engine::Sprite* face = sprite(r, "s_jellybean_dead_face"))
      canvas.draw_sprite(*face, frame_of(*face, frame), x, y, image_xscale, image_yscale, image_angle,
                         engine::kWhite, image_alpha);
    return;
  }
  if (pick_cha == "can") {
    // The can floats up on its own flood.
    const double yy = up <= y ? up : y;
    // Room y grows downward, so yy is the higher of surface and body: with y 600 and up 500 the
    // can is drawn at 500, while y stays 600 for the collision tests.
    r.particles().move_system(Sname, x - kSprayOffset, yy);
    canvas.draw_sprite(*sprite_index, frame, x, yy, image_xscale, image_yscale, image_angle, image_blend,
                       image_alpha);
    if (g == 1) {
      const engine::View& v = r.view(1);
      // Until the landing the surface is pinned to the view's bottom edge, so the flood starts
      // from there even if the view has moved.
      up = v.y + v.h;
    } else {
      draw_flood(canvas);
    }
    return;
  }
  draw_self(canvas);
}

void obj_player_die::draw_flood(engine::Canvas& canvas) {
  engine::Room& r = room();
  const engine::View& v = r.view(1);
  const double longer = game(r).port == 1 ? v.h : v.w;
  if (const engine::Sprite* wave = sprite(r, "s_soda_pop")) {
    // Starts at the view's left edge and runs past the longer side by at least one cell, so the
    // row covers its full width.
    for (double xx = v.x; xx <= v.x + kWaveCell + longer; xx += kWaveCell) {
      // Neighbouring cells show successive frames, so the row reads as one rolling wave.
      canvas.draw_sprite(*wave, frame_of(*wave, vi + xx / kWaveCell), xx, up, kPlayerScale, kPlayerScale, 0,
                         kSodaColour);
    }
  }
  if (up + kFloodFillBelowWaves < v.y + v.h)
    canvas.fill_rect(v.x, up + kFloodFillBelowWaves, v.x + v.w, v.y + v.h, kSodaColour);
  // With the view's top at 0 and up at 1100, the gap of -900 moves the surface by -30 to 1070. The
  // steps shrink as it nears its goal.
  up += (v.y + kFloodTop - up) * kFloodEase;
  // Tested before the step, so vi reaches 8.25 once before it returns to 0.
  if (vi > kWaveMax) {
    vi = 0;
  } else {
    vi += kWaveStep;
  }
}

void obj_player_die::on_room_end() {
  if (made_particles) room().particles().destroy_system(Sname);
}

void obj_player_die::on_outside_room() {
  room().restart_room();
}

}  // namespace runner
