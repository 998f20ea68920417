#include "engine/data/stack.h"

#include "engine/data/codec.h"

namespace engine::ds {
namespace {
constexpr std::string_view kHeader = "zh-stack/1";
}

// Out of line: g++ 12 sees a false "maybe uninitialized" in the inlined growth of a vector of
// values, which -Werror would turn into a failed build in every caller.
void Stack::push(Value v) {
  items_.push_back(std::move(v));
}

std::optional<Value> Stack::pop() {
  if (items_.empty()) return std::nullopt;
  Value v = std::move(items_.back());
  items_.pop_back();
  return v;
}

std::optional<Value> Stack::top() const {
  if (items_.empty()) return std::nullopt;
  return items_.back();
}

std::string Stack::write() const {
  return codec::write_sequence(kHeader, items_);
}

std::optional<Stack> Stack::read(std::string_view text) {
  auto items = codec::read_sequence(kHeader, text);
  if (!items) return std::nullopt;
  Stack stack;
  stack.items_ = std::move(*items);
  return stack;
}

}  // namespace engine::ds
