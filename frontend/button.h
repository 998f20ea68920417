#pragma once
// The behaviour every button of the front end shares: it places itself against the game
// view every step, rises from below the view to its line, answers touches with the same
// feedback, and goes down and away when it is no longer wanted. A button states only where
// it differs: its look, its slot and line, when it is wanted and what it does.

#include <string_view>

#include "engine/core/instance.h"
#include "frontend/view_terms.h"

namespace frontend {

// What makes a button act.
enum class Trigger {
  release_on,        // a touch released over it, wherever the touch was pressed
  press_on,          // a press on it
  release_anywhere,  // a release anywhere on the screen, once armed
  press_anywhere,    // a press anywhere on the screen, once armed
};

// What a press shows and sounds like.
enum class Feedback {
  click,   // the pressed frame, the haptic tap and the click slot
  title,   // the same, with the title buttons' own sound slot
  silent,  // nothing at all
};

inline constexpr int kPressHaptic = 2;
inline constexpr double kButtonScale = 4;
// Frames per step for the buttons that animate at rest.
inline constexpr double kRestAnimation = 0.05;
// In front of the world; the screen overlay (HUD, toast, hints) is drawn over every button.
inline constexpr int kButtonDepth = -100;
// An act-anywhere button is armed once it is less than this short of its line (px).
inline constexpr double kArmedWithin = 1;

struct ButtonStyle {
  std::string_view sprite;
  double image_speed = 0;
  int rest_frame = 0;
  // Shown from a press until the touch ends; negative keeps whatever frame is shown.
  int pressed_frame = 1;
  Feedback feedback = Feedback::click;
  Trigger trigger = Trigger::release_on;
  // Made at B + 100 and rising from there; otherwise it rises from wherever it is made.
  bool start_below = true;
  // Destroyed once it is leaving and this far below the view's bottom (px).
  double gone_below = kGoneBelow;
};

class Button : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_button";
  using Parent = engine::Instance;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_press() override;
  void on_release() override;
  void on_global_press() override;
  void on_global_release() override;

  // Joins the row of `leader` (the row's leader or a neighbour): from then on this button
  // takes its y, stands `dx` to its right, and goes when it goes.
  void follow(const Button& leader, double dx);

  // 1 from a press on it until that touch ends, so a second press is ignored.
  int pressed = 0;
  // 1 once the button is on its way out.
  int p = 0;
  // 1 once it has risen to its line; the act-anywhere buttons ignore touches until then.
  int c = 0;

 protected:
  explicit Button(ButtonStyle style) : style_(style) {}
  const ButtonStyle& style() const { return style_; }

  // Its x for this step, and the line it rises to.
  virtual double slot_x(const ViewTerms& v) const = 0;
  virtual double rest_y(const ViewTerms& v) const { return bottom_rest(v); }
  // While false it leaves, as it does once `p` is 1.
  virtual bool wanted() const { return true; }
  // Whether touches count now; a disabled button neither shows nor sounds a press.
  virtual bool enabled() const { return true; }
  // What the button does.
  virtual void act() = 0;
  // The touch that pressed it has ended: released anywhere, or lost without a release.
  virtual void let_go() {}
  // One step of leaving: down toward B + 100, destroyed once below its gone line.
  virtual void leave_step(const ViewTerms& v);

  // The press feedback of its style: pressed frame, haptic tap, sound.
  void give_feedback();
  bool leaving() const { return p == 1 || !wanted(); }

 private:
  void place(const ViewTerms& v);
  bool place_in_row();
  void end_press();

  ButtonStyle style_;
  engine::Handle leader_;
  double leader_dx_ = 0;
  // A press and its release can come in the same frame; the press still holds for the
  // rest of that frame, so what the press blocked stays blocked while the others look.
  bool pressed_this_frame_ = false;
  bool release_pending_ = false;
};

}  // namespace frontend
