#pragma once
// The first maker's link button on the credits page.

#include "frontend/credits/credits_content.h"
#include "frontend/credits/credits_link.h"
#include "frontend/credits/obj_credits_text.h"
#include "services/build_settings.h"

namespace frontend {

class obj_t_vindo : public CreditsLink {
 public:
  static constexpr std::string_view kTypeName = "obj_t_vindo";
  using Parent = ThreePartButton;
  obj_t_vindo()
      : CreditsLink(credits::kFirstHandle, kFirstLinkRow, services::build_settings::kFirstDeveloperPage) {}
};

}  // namespace frontend
