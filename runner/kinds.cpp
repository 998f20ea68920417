#include "runner/kinds.h"

namespace runner {

const KindInfo* kind_info(int kind) {
  for (const auto& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

std::optional<engine::TypeId> kind_type(int kind) {
  const KindInfo* k = kind_info(kind);
  if (!k) return std::nullopt;
  return engine::TypeRegistry::get().find(k->object);
}

engine::Instance* create_kind(engine::Room& room, int kind, double x, double y) {
  if (kind <= 0) return nullptr;
  const KindInfo* k = kind_info(kind);
  // Class numbers (the liquid and bullet-stop classes) name no object of their own.
  if (!k || k->kind == 6 || k->kind == 11) return nullptr;
  auto type = engine::TypeRegistry::get().find(k->object);
  if (!type || !engine::TypeRegistry::get().info(*type).make) return nullptr;
  return room.create(*type, x, y);
}

}  // namespace runner
