#include "services/call_log.h"

#include <array>
#include <charconv>
#include <cmath>

namespace services {
namespace {

void append_json_number(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  if (d == 0) d = 0;  // a negative zero reads as plain 0
  std::array<char, 32> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), d);
  if (ec != std::errc()) {
    out += "null";
    return;
  }
  out.append(buf.data(), end);
}

void append_json_text(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : text) {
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
          out += ch;  // UTF-8 passes through as it is
        }
    }
  }
  out += '"';
}

void append_call(std::string& out, const Call& call) {
  out += '[';
  append_json_text(out, call.name);
  for (const auto& arg : call.args) {
    out += ',';
    if (auto n = arg.number()) {
      append_json_number(out, *n);
    } else {
      append_json_text(out, arg.text());
    }
  }
  out += ']';
}

}  // namespace

std::string to_json(const Call& call) {
  std::string out;
  append_call(out, call);
  return out;
}

std::string to_json(const std::vector<Call>& calls) {
  std::string out = "[";
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (i > 0) out += ',';
    append_call(out, calls[i]);
  }
  out += ']';
  return out;
}

}  // namespace services
