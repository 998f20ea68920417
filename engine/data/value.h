#pragma once
// A value held in a map, list or stack: a real number or a text, as the save files and
// service answers carry them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine::ds {

class Value {
 public:
  Value() : v_(0.0) {}
  Value(double d) : v_(d) {}                             // NOLINT(google-explicit-constructor)
  Value(int i) : v_(static_cast<double>(i)) {}           // NOLINT(google-explicit-constructor)
  Value(std::int64_t i) : v_(static_cast<double>(i)) {}  // NOLINT(google-explicit-constructor)
  Value(std::string s) : v_(std::move(s)) {}             // NOLINT(google-explicit-constructor)
  Value(const char* s) : v_(std::string(s)) {}           // NOLINT(google-explicit-constructor)

  bool is_number() const { return std::holds_alternative<double>(v_); }
  bool is_text() const { return std::holds_alternative<std::string>(v_); }
  // The number, or nullopt for a text.
  std::optional<double> number() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    return std::nullopt;
  }
  // The number, or `fallback` for a text.
  double number_or(double fallback) const { return number().value_or(fallback); }
  // The text, or "" for a number.
  const std::string& text() const {
    static const std::string kEmpty;
    auto* s = std::get_if<std::string>(&v_);
    return s ? *s : kEmpty;
  }

  bool operator==(const Value& o) const = default;

 private:
  std::variant<double, std::string> v_;
};

}  // namespace engine::ds
