#include "engine/data/list.h"

#include "engine/data/codec.h"

namespace engine::ds {
namespace {
constexpr std::string_view kHeader = "zh-list/1";
}

// Out of line: g++ 12 sees a false "maybe uninitialized" in the inlined growth of a vector of
// values, which -Werror would turn into a failed build in every caller.
List::List(std::initializer_list<Value> values) : items_(values) {}

void List::push_back(Value v) {
  items_.push_back(std::move(v));
}

std::optional<Value> List::at(std::size_t i) const {
  if (i >= items_.size()) return std::nullopt;
  return items_[i];
}

std::optional<double> List::number(std::size_t i) const {
  if (i >= items_.size()) return std::nullopt;
  return items_[i].number();
}

bool List::set(std::size_t i, Value v) {
  if (i >= items_.size()) return false;
  items_[i] = std::move(v);
  return true;
}

bool List::insert(std::size_t i, Value v) {
  if (i > items_.size()) return false;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), std::move(v));
  return true;
}

bool List::erase(std::size_t i) {
  if (i >= items_.size()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

std::optional<std::size_t> List::find(const Value& v) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == v) return i;
  }
  return std::nullopt;
}

std::string List::write() const {
  return codec::write_sequence(kHeader, items_);
}

std::optional<List> List::read(std::string_view text) {
  auto items = codec::read_sequence(kHeader, text);
  if (!items) return std::nullopt;
  List list;
  list.items_ = std::move(*items);
  return list;
}

}  // namespace engine::ds
