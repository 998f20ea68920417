#pragma once
// PRIVACY POLICY: opens the maker's privacy policy in the browser, from the settings screen's
// bottom-left corner.

#include "frontend/settings/corner_link.h"
#include "services/build_settings.h"

namespace frontend {

class obj_policy : public CornerLink {
 public:
  static constexpr std::string_view kTypeName = "obj_policy";
  using Parent = ThreePartButton;
  obj_policy() : CornerLink("PRIVACY POLICY", services::build_settings::kPrivacyPolicyPage, Corner::left) {}
};

}  // namespace frontend
