#pragma once
// Key-value map of texts to values. Keys keep a stable (sorted) order so that the text
// form of a map is the same for the same contents.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace engine::ds {

class Map {
 public:
  using Storage = std::map<std::string, Value, std::less<>>;

  bool has(std::string_view key) const { return items_.find(key) != items_.end(); }
  // The value under `key`, or nullopt when the key is missing (told apart from 0).
  std::optional<Value> get(std::string_view key) const {
    auto it = items_.find(key);
    if (it == items_.end()) return std::nullopt;
    return it->second;
  }
  // The number under `key`; nullopt when missing or not a number.
  std::optional<double> number(std::string_view key) const {
    auto it = items_.find(key);
    if (it == items_.end()) return std::nullopt;
    return it->second.number();
  }
  double number_or(std::string_view key, double fallback) const { return number(key).value_or(fallback); }
  std::optional<std::string> text(std::string_view key) const {
    auto it = items_.find(key);
    if (it == items_.end() || !it->second.is_text()) return std::nullopt;
    return it->second.text();
  }

  // Adds or replaces.
  void set(std::string_view key, Value v) { items_.insert_or_assign(std::string(key), std::move(v)); }
  void erase(std::string_view key) {
    auto it = items_.find(key);
    if (it != items_.end()) items_.erase(it);
  }
  void clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  const Storage& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const Map& o) const = default;

 private:
  Storage items_;
};

}  // namespace engine::ds
