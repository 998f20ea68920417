#pragma once
// The retry button of the results screen, as far as the death sequence needs it: the ghost
// makes it when it rises. Until the results screen is built around it, a tap anywhere
// retries.

#include "engine/core/instance.h"

namespace frontend {

class btn_retry : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "btn_retry";
  using Parent = engine::Instance;
  void on_global_press() override;
  void on_draw(engine::Canvas& canvas) override;
};

}  // namespace frontend
