#pragma once
// The payday's pig and buttons: the pig that pours the day's coins, the flip button (a press
// anywhere, once it has risen, flips the pig), and, after the claim, continue with the share
// button beside it.

#include "frontend/button.h"
#include "frontend/reel/obj_pig_slot.h"

namespace frontend {

// The payday's pig drops into its pour once below this room y (px).
inline constexpr double kPaydayPourBelow = 209;

class obj_pig : public PouringPig {
 public:
  static constexpr std::string_view kTypeName = "obj_pig";
  using Parent = PouringPig;

  void on_create() override;
  void on_step() override;

 protected:
  void leaving() override;
};

class obj_flip : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_flip";
  using Parent = Button;
  obj_flip();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX; }
  bool enabled() const override { return p == 0; }
  void act() override;
};

class obj_continue : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_continue";
  using Parent = Button;
  obj_continue();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX; }
  bool wanted() const override;
  void act() override;
};

// Shares the coins the piggy bank poured, with the picture the payday took when its camera
// arrived.
class obj_share_piggy : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_share_piggy";
  using Parent = Button;
  obj_share_piggy();

 protected:
  double slot_x(const ViewTerms& v) const override { return v.CX - kRowPitch; }
  void act() override;
};

}  // namespace frontend
