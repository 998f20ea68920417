#pragma once
// What the five controls on the settings panel share: each stands at its own place on the
// panel and follows it every step (down into the view when the settings open, up out of it
// while the credits are open), answers touches with the buttons' feedback, and carries its
// label under itself.

#include <string>

#include "frontend/button.h"

namespace frontend {

class obj_settings;

// Control labels: the small font at this scale, their top this far below the centre (px).
inline constexpr double kControlLabelScale = 2;
inline constexpr double kControlLabelBelow = 50;
// The controls' places on the panel, from its centre (px).
inline constexpr double kControlColumn = 106;
inline constexpr double kControlTopRow = -70;
inline constexpr double kControlBottomRow = 50;

class PanelControl : public Button {
 public:
  static constexpr std::string_view kTypeName = "obj_panel_control";
  using Parent = Button;

  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

 protected:
  PanelControl(ButtonStyle style, double dx, double dy);
  // The panel this control stands on; null once it is gone.
  obj_settings* panel() const;
  virtual std::string label() const = 0;
  double slot_x(const ViewTerms& v) const override { return v.CX + dx_; }
  bool enabled() const override;

 private:
  void follow_panel();
  double dx_, dy_;
};

}  // namespace frontend
