#pragma once
// A last-in, first-out pile of values, as the column history keeps its pages. Copying a
// stack copies its contents, so a page can be handed over whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace engine::ds {

class Stack {
 public:
  void push(Value v);
  // Takes the value on top; nullopt when empty.
  std::optional<Value> pop();
  // The value on top without taking it; nullopt when empty.
  std::optional<Value> top() const;
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  // Bottom first, top last.
  const std::vector<Value>& items() const { return items_; }

  bool operator==(const Stack& o) const = default;

  // Versioned text form, bottom first, e.g. `zh-stack/1(n3,n12)`.
  std::string write() const;
  // The stack of a text form; nullopt for anything that is not exactly such a form.
  static std::optional<Stack> read(std::string_view text);

 private:
  std::vector<Value> items_;
};

}  // namespace engine::ds
