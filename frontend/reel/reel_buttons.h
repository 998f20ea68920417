#pragma once
// The buttons of the prize reel: the stop button that rises with every spin, and the
// result row under a settled prize (share, choose or flip, spin again).

#include "frontend/button.h"

namespace frontend {

class obj_spin2win;
obj_spin2win* reel_of(const engine::Room& room);

// A release anywhere, once it has risen, slows the reel to a halt.
class obj_stop : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_stop";
  using Parent = Button;
  obj_stop();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX; }
  void act() override;
};

// The result row's leader: flips the piggy prize's pig, or chooses (the next room starts
// with the result). It hides while the reel spins and comes back at the next result.
class obj_new_cha : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_new_cha";
  using Parent = Button;
  obj_new_cha();
  void on_step() override;
  bool flip_face() const { return flip_face_; }

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX; }
  bool wanted() const override;
  bool enabled() const override;
  void leave_step(const ViewTerms& v) override;
  void act() override;

 private:
  bool flip_face_ = false;
  bool faced_ = false;
};

// Another spin for 100 coins, enabled once the prize is settled and poured.
class obj_win_again : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_win_again";
  using Parent = Button;
  obj_win_again();
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;
  void on_async(const engine::ds::Map& answer) override;
  bool usable() const;

  int dis = 1;
  int change = 0;

 protected:
  double slot_x(const ViewTerms& v) const override;
  bool enabled() const override { return usable(); }
  void act() override;
};

// Shares the prize. Its first press takes the picture without the result row, stamped with
// the best at the bottom; every release after that shares it with the current result's text,
// so a prize won after a respin carries the picture of the first press.
class obj_share_new_cha : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_share_new_cha";
  using Parent = Button;
  obj_share_new_cha();
  void on_step() override;
  void on_press() override;
  // 0 while the share picture is being taken without the row.
  int vis = 1;
  // 1 once the picture has been taken; never reset while the button lives.
  int shot = 0;

 protected:
  double slot_x(const ViewTerms& v) const override;
  void act() override;
};

}  // namespace frontend
