/*
 * Keeps the table of object types, in which a type's id is its index. Adding a type links it to
 * its ancestors in both directions and takes over its parent's step priority. Collision classes
 * are stored per type as declared and merged with the inherited ones on first request. Adding a
 * type or a collision drops that merged cache.
 */
#include "engine/core/types.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TypeId TypeRegistry::add(std::string name, TypeId parent, std::function<std::unique_ptr<Instance>()> make) {
  if (find(name)) throw std::logic_error("object type registered twice: " + name);
  // A parent must be registered before its children, so a parent's id is always the lower one.
  if (parent != kNoType && (parent < 0 || static_cast<std::size_t>(parent) >= types_.size()))
    throw std::logic_error("object type with unknown parent: " + name);
  TypeInfo t;
  t.name = std::move(name);
  t.id = static_cast<TypeId>(types_.size());
  t.parent = parent;
  t.make = std::move(make);
  t.ancestors.push_back(t.id);
  t.descendants.push_back(t.id);
  if (parent != kNoType) {
    const auto& pa = types_[static_cast<std::size_t>(parent)].ancestors;
    t.ancestors.insert(t.ancestors.end(), pa.begin(), pa.end());
    t.step_priority = types_[static_cast<std::size_t>(parent)].step_priority;
  }
  t.ancestor_bits.assign(static_cast<std::size_t>(t.id) / 64 + 1, 0);
  for (TypeId a : t.ancestors) {
    // One bit per ancestor id: id 70 needs two words and sets bit 6 of the second.
    t.ancestor_bits[static_cast<std::size_t>(a) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(a) % 64);
    if (a != t.id) types_[static_cast<std::size_t>(a)].descendants.push_back(t.id);
  }
  types_.push_back(std::move(t));
  collision_cache_.clear();
  return types_.back().id;
}

std::optional<TypeId> TypeRegistry::find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t.name == name) return t.id;
  }
  return std::nullopt;
}

// Overwrites priorities set earlier on derived types, so set the parent's first and the exceptions
// afterwards.
void TypeRegistry::set_step_priority(TypeId id, int priority) {
  // Derived types step with their parent unless they say otherwise.
  for (TypeId d : types_[static_cast<std::size_t>(id)].descendants) {
    types_[static_cast<std::size_t>(d)].step_priority = priority;
  }
  // Tells a room that the priorities copied into its step order are out of date.
  ++priorities_version_;
}

void TypeRegistry::add_collision(TypeId self, TypeId other_class) {
  auto& list = types_[static_cast<std::size_t>(self)].collides_with;
  if (std::find(list.begin(), list.end(), other_class) == list.end()) list.push_back(other_class);
  collision_cache_.clear();
}

const std::vector<TypeId>& TypeRegistry::collision_classes(TypeId type) const {
  auto& cache = const_cast<TypeRegistry*>(this)->collision_cache_;
  // A cleared cache differs in size from the table, which triggers the rebuild. The reference
  // returned below lasts only until the next add or add_collision.
  if (cache.size() != types_.size()) {
    cache.assign(types_.size(), {});
    for (const auto& t : types_) {
      auto& out = cache[static_cast<std::size_t>(t.id)];
      for (TypeId a : t.ancestors) {
        for (TypeId c : types_[static_cast<std::size_t>(a)].collides_with) {
          if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
      }
    }
  }
  return cache[static_cast<std::size_t>(type)];
}

}  // namespace engine
