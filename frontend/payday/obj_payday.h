#pragma once
// The piggy-bank payday.

#include "engine/core/instance.h"

namespace frontend {

class obj_payday : public engine::Instance {
 public:
  static constexpr std::string_view kTypeName = "obj_payday";
  using Parent = engine::Instance;
};

}  // namespace frontend
