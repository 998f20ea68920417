/*
 * Spells values as JSON: numbers through to_chars, texts as quoted strings with the necessary
 * escapes. json_value picks between the two by asking the value for a number first. Each function
 * returns a complete token, leaving commas and braces to the caller.
 */
#include "engine/data/json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::ds {

std::string json_number(double d) {
  if (!std::isfinite(d)) return "null";
  if (d == 0) d = 0;  // a negative zero reads as plain 0
  std::array<char, 32> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), d);
  if (ec != std::errc()) return "null";
  return std::string(buf.data(), end);
}

std::string json_text(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : text) {
    // Compared as a signed char, UTF-8 bytes from 0x80 up would be negative, fall below 0x20 and
    // be escaped one by one.
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += ch;
        }
    }
  }
  return out + '"';
}

std::string json_value(const Value& v) {
  if (auto n = v.number()) return json_number(*n);
  return json_text(v.text());
}

}  // namespace engine::ds
