#pragma once
// An ordered list of values, such as the chain of chunk names or the five piggy-bank
// amounts. Its text form lets a list be kept inside a single save-file value and read back
// exactly: same values, same order, numbers to the last bit.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace engine::ds {

class List {
 public:
  List() = default;
  List(std::initializer_list<Value> values);

  void push_back(Value v);
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // The value at `i`; nullopt past the end, so a short list read from a file is noticed.
  std::optional<Value> at(std::size_t i) const;
  // The number at `i`; nullopt past the end or for a text.
  std::optional<double> number(std::size_t i) const;
  // Replaces the value at `i`; false (and no change) past the end.
  bool set(std::size_t i, Value v);
  // Inserts before position `i` (`i` == size() appends); false past the end.
  bool insert(std::size_t i, Value v);
  // Removes the value at `i`; false past the end.
  bool erase(std::size_t i);
  void clear() { items_.clear(); }
  // Position of the first value equal to `v`.
  std::optional<std::size_t> find(const Value& v) const;

  const std::vector<Value>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const List& o) const = default;

  // Versioned text form, e.g. `zh-list/1(n100,n115,t"a")`.
  std::string write() const;
  // The list of a text form; nullopt for anything that is not exactly such a form.
  static std::optional<List> read(std::string_view text);

 private:
  std::vector<Value> items_;
};

}  // namespace engine::ds
