#pragma once
// Object types: every instance is of one registered type, each type has at most one
// parent, and a probe or rule naming a type also matches every type derived from it.
// The C++ class hierarchy mirrors the parent relation: a type's class derives from its
// parent's class and names it as `Parent`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Instance;
using TypeId = std::int32_t;
inline constexpr TypeId kNoType = -1;

struct TypeInfo {
  std::string name;
  TypeId id = kNoType;
  TypeId parent = kNoType;
  std::function<std::unique_ptr<Instance>()> make;
  // Step events run by ascending priority, creation order within one priority (the runner
  // steps before everything else).
  int step_priority = 0;
  // Classes whose members raise this type's collision event (inherited by derived types).
  std::vector<TypeId> collides_with;
  std::vector<TypeId> ancestors;    // itself first, then parent, grandparent ...
  std::vector<TypeId> descendants;  // itself and every type derived from it
  // Bit `a` is set for every ancestor `a` (itself included); ancestors have smaller ids.
  std::vector<std::uint64_t> ancestor_bits;
};

// The process-wide table of object types. Types are code, not state: registering is
// idempotent and happens before any room runs.
class TypeRegistry {
 public:
  static TypeRegistry& get() {
    static TypeRegistry registry;
    return registry;
  }

  TypeId add(std::string name, TypeId parent, std::function<std::unique_ptr<Instance>()> make);
  const TypeInfo& info(TypeId id) const { return types_[static_cast<std::size_t>(id)]; }
  std::optional<TypeId> find(std::string_view name) const;
  bool is_a(TypeId type, TypeId cls) const {
    if (type < 0 || cls < 0 || static_cast<std::size_t>(type) >= types_.size()) return false;
    const auto& bits = types_[static_cast<std::size_t>(type)].ancestor_bits;
    const auto word = static_cast<std::size_t>(cls) / 64;
    return word < bits.size() && ((bits[word] >> (static_cast<unsigned>(cls) % 64)) & 1) != 0;
  }
  std::size_t size() const { return types_.size(); }

  void set_step_priority(TypeId id, int priority);
  // Grows whenever a step priority is set, so a kept step order knows to sort again.
  std::uint64_t priorities_version() const { return priorities_version_; }
  void add_collision(TypeId self, TypeId other_class);
  // Every class whose members raise `type`'s collision event, own and inherited.
  const std::vector<TypeId>& collision_classes(TypeId type) const;

 private:
  std::vector<TypeInfo> types_;
  std::vector<std::vector<TypeId>> collision_cache_;
  std::uint64_t priorities_version_ = 0;
};

template <class T>
struct TypeTag {
  static inline TypeId id = kNoType;
};

// The type id of class T (registered on first use).
template <class T>
TypeId type_id();

// Registers class T (and its parents) under T::kTypeName. T::Parent names the parent
// class, or engine::Instance for a type without parent.
template <class T>
TypeId register_type() {
  if (TypeTag<T>::id != kNoType) return TypeTag<T>::id;
  TypeId parent = kNoType;
  if constexpr (!std::is_same_v<typename T::Parent, Instance>) parent = register_type<typename T::Parent>();
  std::function<std::unique_ptr<Instance>()> make;
  if constexpr (!std::is_abstract_v<T>) make = [] { return std::unique_ptr<Instance>(new T()); };
  TypeTag<T>::id = TypeRegistry::get().add(std::string(T::kTypeName), parent, std::move(make));
  return TypeTag<T>::id;
}

template <class T>
TypeId type_id() {
  return register_type<T>();
}

}  // namespace engine
