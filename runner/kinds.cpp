#include "runner/kinds.h"

#include <vector>

namespace runner {

namespace {

// Kind numbers are small: a table from number to type. A type once found stays found (types
// are never unregistered); one not registered yet is looked up again next time.
constexpr int kLargestKind = 127;

std::optional<engine::TypeId> lookup(int kind) {
  static std::vector<engine::TypeId> found(kLargestKind + 1, engine::kNoType);
  auto& slot = found[static_cast<std::size_t>(kind)];
  if (slot == engine::kNoType) {
    const KindInfo* k = kind_info(kind);
    if (!k) return std::nullopt;
    if (auto t = engine::TypeRegistry::get().find(k->object)) slot = *t;
  }
  if (slot == engine::kNoType) return std::nullopt;
  return slot;
}

}  // namespace

const KindInfo* kind_info(int kind) {
  for (const auto& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

std::optional<engine::TypeId> kind_type(int kind) {
  if (kind < 0 || kind > kLargestKind) return std::nullopt;
  return lookup(kind);
}

engine::Instance* create_kind(engine::Room& room, int kind, double x, double y) {
  // Class numbers (the liquid and bullet-stop classes) name no object of their own.
  if (kind <= 0 || kind == 6 || kind == 11) return nullptr;
  auto type = kind_type(kind);
  if (!type || !engine::TypeRegistry::get().info(*type).make) return nullptr;
  return room.create(*type, x, y);
}

}  // namespace runner
