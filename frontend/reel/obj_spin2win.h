#pragma once
// The prize reel.

#include "engine/core/instance.h"

namespace frontend {

class obj_spin2win : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_spin2win";
  using Parent = engine::Instance;
};

}  // namespace frontend
