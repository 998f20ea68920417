#pragma once
// SUPPORT: opens the maker's support page in the browser, from the settings screen's
// bottom-right corner.

#include "frontend/settings/corner_link.h"
#include "services/build_settings.h"

namespace frontend {

class obj_support : public CornerLink {
 public:
  static constexpr std::string_view kTypeName = "obj_support";
  using Parent = ThreePartButton;
  obj_support() : CornerLink("SUPPORT", services::build_settings::kSupportPage, Corner::right) {}
};

}  // namespace frontend
