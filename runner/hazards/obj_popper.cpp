/*
 * Cycles between armed and out: on_step starts the pop or the retreat by setting image_speed, and
 * on_animation_end settles the frame and flips a. The warning flash runs on its own counter, f,
 * beside that cycle.
 */
#include "runner/hazards/obj_popper.h"

#include <cmath>

#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/hazard_art.h"
#include "runner/init_audio.h"
#include "runner/obj_game.h"

namespace runner {

void obj_popper::on_create() {
  Parent::on_create();
  hazard_art::set_sprite(*this, hazard_art::kPopper);
  image_speed = 0;
  image_index = kFrameIn;
  depth = hazard_art::kPieceDepth;
  a = 1;
  b = kFirstHold;
  f = 0;
  p = 0;
}

void obj_popper::on_step() {
  Parent::on_step();
  // After the death nothing starts; a move already under way finishes.
  if (runner_of(room())) {
    if (a == 1 && hazard_art::runner_overlaps(*this, x - kReach, y - kReach, x + kReach, y + kReach)) {
      image_speed = kPopSpeed;
      p = 1;
    }
    if (a == 0) {
      // The hold counts down only while a runner exists. From 100 it takes 100 steps to reach 0,
      // and the next step starts the retreat.
      if (b == 0) {
        image_speed = -kPopSpeed;
      } else {
        --b;
      }
    }
  }

  // The flash shows every one of its frames, the last included, then goes idle.
  if (p == 1) {
    // From 0 to 8 in steps of 0.5 takes 16 steps; the one after resets it. Being triggered again
    // meanwhile does not restart f.
    if (f < kFlashFrames) {
      f += kFlashStep;
    } else {
      p = 0;
      f = 0;
    }
  }

  if (x <= kDotAtX) {
    hazard_art::set_sprite(*this, hazard_art::kDot);
  } else {
    hazard_art::set_sprite(*this, spook == 1 ? hazard_art::kPopperSpooky : hazard_art::kPopper);
  }
}

void obj_popper::on_animation_end() {
  // Stopping the animation first lets the frame set below hold until on_step starts the next move.
  image_speed = 0;
  if (a == 1) {
    // Just popped out.
    image_index = kFrameOut;
    if (obj_game* g = controller(room())) play_slot(*g, sound_popper);
    a = 0;
  } else {
    // Just drawn back.
    image_index = kFrameIn;
    a = 1;
    b = kLaterHold;
  }
}

void obj_popper::on_draw(engine::Canvas& canvas) {
  if (const engine::Sprite* flash = hazard_art::find(*this, hazard_art::kWarningFlash)) {
    const int n = flash->frame_count();
    if (n > 0) {
      // When idle, f is 0 and the flash's first frame is still drawn, beneath the popper.
      const int frame = static_cast<int>(std::floor(f)) % n;
      canvas.draw_sprite(*flash, frame, x, y, kPieceScale, kPieceScale, image_angle);
    }
  }
  draw_self(canvas);
}

}  // namespace runner
