/*
 * Turns values into tagged text and back. Writers append to a caller's string; readers eat a token
 * from the front of a view, so read_sequence can chain them with the separators between. The two
 * sides must change together, because readers refuse spellings the writers would not produce.
 */
#include "engine/data/codec.h"

#include <array>
#include <charconv>

namespace engine::ds::codec {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Long enough for the shortest exact form of any double ("-2.2250738585072014e-308").
constexpr std::size_t kNumberBuffer = 32;

// Lower-case letters admit the exponent's e as well as "inf" and "nan"; a comma, bracket or line
// end stops the token.
bool is_number_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == '+' || c == '-';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;  // Upper case is not the writer's spelling.
}

bool is_plain(unsigned char c) {
  return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
}

}  // namespace

void append_number(std::string& out, double d) {
  std::array<char, kNumberBuffer> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), d);
  out.append(buf.data(), res.ptr);
}

void append_quoted(std::string& out, std::string_view text) {
  out.push_back('"');
  for (char ch : text) {
    // Where char is signed, a byte such as 0xc3 would be negative and give a wrong index into the
    // digit table.
    auto c = static_cast<unsigned char>(ch);
    if (is_plain(c)) {
      out.push_back(ch);
    } else if (ch == '"' || ch == '\\') {
      out.push_back('\\');
      out.push_back(ch);
    } else {
      out.push_back('\\');
      out.push_back('x');
      // High digit first: a line feed, 0x0a, becomes \x0a, and the two UTF-8 bytes c3 a9 become
      // \xc3\xa9.
      out.push_back(kHexDigits[c >> 4]);
      out.push_back(kHexDigits[c & 0x0f]);
    }
  }
  out.push_back('"');
}

// The tag keeps the kinds apart: the number 5 is written n5, the text "5" is written t"5".
void append_value(std::string& out, const Value& v) {
  if (auto d = v.number()) {
    out.push_back('n');
    append_number(out, *d);
  } else {
    out.push_back('t');
    append_quoted(out, v.text());
  }
}

std::optional<double> read_number(std::string_view& in) {
  std::size_t len = 0;
  while (len < in.size() && is_number_char(in[len])) ++len;
  // The writer's buffer bounds its output, so a longer run of number characters cannot be its
  // work.
  if (len == 0 || len >= kNumberBuffer) return std::nullopt;
  double d = 0;
  auto res = std::from_chars(in.data(), in.data() + len, d);
  if (res.ec != std::errc() || res.ptr != in.data() + len) return std::nullopt;
  // Only the writer's own spelling: "1.", ".5" or "1e2" mean a hand-made or damaged form.
  std::string canonical;
  append_number(canonical, d);
  // Writing the parsed number again and comparing also refuses leading zeros: "007" parses as 7,
  // which is written "7".
  if (canonical != in.substr(0, len)) return std::nullopt;
  in.remove_prefix(len);
  return d;
}

std::optional<std::string> read_quoted(std::string_view& in) {
  if (in.empty() || in.front() != '"') return std::nullopt;
  std::string text;
  std::size_t i = 1;
  while (i < in.size()) {
    auto c = static_cast<unsigned char>(in[i]);
    if (c == '"') {
      in.remove_prefix(i + 1);
      return text;
    }
    if (is_plain(c)) {
      text.push_back(in[i]);
      ++i;
      continue;
    }
    // A byte that is neither plain nor a backslash should have been escaped, and a backslash needs
    // a character after it.
    if (c != '\\' || i + 1 >= in.size()) return std::nullopt;
    char esc = in[i + 1];
    if (esc == '"' || esc == '\\') {
      text.push_back(esc);
      i += 2;
      continue;
    }
    // The escape fills positions i to i + 3, so the last of them must still lie inside the input.
    if (esc != 'x' || i + 3 >= in.size()) return std::nullopt;
    int hi = hex_value(in[i + 2]);
    int lo = hex_value(in[i + 3]);
    // A byte the writer keeps plain is never escaped.
    if (hi < 0 || lo < 0 || is_plain(static_cast<unsigned char>(hi * 16 + lo))) return std::nullopt;
    // Quote and backslash are not plain, so the test above lets them through; their one spelling
    // is the short escape, not \x22 or \x5c.
    if (hi * 16 + lo == '"' || hi * 16 + lo == '\\') return std::nullopt;
    text.push_back(static_cast<char>(hi * 16 + lo));
    i += 4;
  }
  return std::nullopt;  // No closing quote.
}

std::optional<Value> read_value(std::string_view& in) {
  if (in.empty()) return std::nullopt;
  char tag = in.front();
  in.remove_prefix(1);
  if (tag == 'n') {
    if (auto d = read_number(in)) return Value(*d);
  } else if (tag == 't') {
    if (auto t = read_quoted(in)) return Value(std::move(*t));
  }
  return std::nullopt;
}

std::string write_sequence(std::string_view header, const std::vector<Value>& items) {
  std::string out(header);
  out.push_back('(');
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(',');
    append_value(out, items[i]);
  }
  out.push_back(')');
  return out;
}

std::optional<std::vector<Value>> read_sequence(std::string_view header, std::string_view text) {
  if (text.substr(0, header.size()) != header) return std::nullopt;
  text.remove_prefix(header.size());
  if (text.empty() || text.front() != '(') return std::nullopt;
  text.remove_prefix(1);
  std::vector<Value> items;
  // An empty sequence needs its own case, since the loop expects a value first. For the same
  // reason "(n1,)" fails: after the comma, the bracket is no value tag.
  if (text == ")") return items;
  while (true) {
    auto v = read_value(text);
    if (!v) return std::nullopt;
    items.push_back(std::move(*v));
    if (text.empty()) return std::nullopt;
    char sep = text.front();
    text.remove_prefix(1);
    if (sep == ')') break;
    if (sep != ',') return std::nullopt;
  }
  // Text after the closing bracket makes the whole form unreadable.
  if (!text.empty()) return std::nullopt;
  return items;
}

}  // namespace engine::ds::codec
