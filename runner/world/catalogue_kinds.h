#pragma once
// Kinds that stand in the recorder's catalogue but that nothing places or handles; they are
// object types only so every catalogue number names one.

#include "engine/core/instance.h"

namespace runner {

#define ZH_CATALOGUE_KIND(NAME)                          \
  class NAME : public engine::Instance {                 \
   public:                                               \
    static constexpr std::string_view kTypeName = #NAME; \
    using Parent = engine::Instance;                     \
  };
ZH_CATALOGUE_KIND(kind_catalogue_46)
ZH_CATALOGUE_KIND(kind_catalogue_48)
ZH_CATALOGUE_KIND(kind_catalogue_49)
ZH_CATALOGUE_KIND(kind_catalogue_69)
ZH_CATALOGUE_KIND(kind_catalogue_70)
#undef ZH_CATALOGUE_KIND

}  // namespace runner
