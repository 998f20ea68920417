#pragma once
// The runner. It never travels: each frame the whole world is moved by its horizontal speed
// instead. A press jumps off the ground or a wall, letting go cuts the jump, and a jump in
// the air against a wall turns the run around.

#include <string>

#include "engine/core/instance.h"

namespace runner {

inline constexpr double kRunSpeed = 8;     // px per frame
inline constexpr double kGravity = 0.5;    // px per frame per frame
inline constexpr double kJumpSpeed = 12;   // px per frame, upward
inline constexpr double kMaxFall = 10;     // gravity stops adding at this speed
inline constexpr double kJumpCut = 1.5;    // a release divides the vertical speed by this
inline constexpr double kLookOffset = 24;  // the solid-fill probe looks 32 px ahead
inline constexpr double kPlayerScale = 4;
inline constexpr double kTileCullX = -152;  // tiles reaching this x are deleted
inline constexpr int kJumpHaptic = 0;

// The movement fields that the runner, the death body and the cookie half share.
struct Movement {
  double run_speed = kRunSpeed;
  int run_direction = 1;
  double grav = kGravity;
  double jump = kJumpSpeed;
  int in_air = 0;
  int wall = 0;
  double vsp = 0;
  int key_jump = 0;
};

class obj_player : public engine::Instance, public Movement {
 public:
  static constexpr std::string_view kTypeName = "obj_player";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_key_press(engine::Key key) override;
  void on_key_release(engine::Key key) override;
  void on_collision(engine::Instance& other) override;
  void on_no_more_lives() override;
  void on_outside_room() override;
  void on_draw(engine::Canvas& canvas) override;

  double hsp = 0;
  double add = -kLookOffset;
  std::string pick_cha;
  int cnt = 0;
  // The world stood still this frame because the runner walked by itself past the history.
  bool walked = false;

 private:
  void update_player();
  void close_gap();
  void scroll_world(double dx);
  bool solid_fill_at(double px, double py) const;
};

// The point ahead where the runner looks for a solid-fill wall when it moves `step` pixels
// (`add` is its look offset). The pixel tested is the last one the look point sweeps, so
// the test is the same both ways and a wall of fill stops the runner on the 8-pixel grid.
constexpr double fill_probe_x(double x, double step, double add) {
  return x + step - add - (step > 0 ? 1 : 0);
}

// Sets the movement fields to their start values.
void init_player(Movement& m);
// The running sprite of a character, or the default character's (every sprite name the
// game looks up resolves, but a missing one must not leave the runner unseen).
const engine::Sprite* character_sprite(const engine::Room& room, const std::string& id, bool dead);
// Draws `look`'s running sprite as character `id` is shown in colour: the jelly bean tinted
// with the room's colour under its untinted face, every other character as it is.
void draw_character(engine::Canvas& canvas, const engine::Room& room, const std::string& id,
                    const engine::Instance& look);

}  // namespace runner
