/*
 * Checks the text of a web address in one pass over its bytes, then by scheme and host, without
 * resolving or decoding anything.
 */
#include "services/links/links.h"

#include <array>
#include <cctype>

namespace services {
namespace {

constexpr std::array<std::string_view, 2> kWebSchemes = {"http://", "https://"};

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only `text` is lowered, so `prefix` must be lower case; the cast keeps `tolower` defined for
    // bytes above 0x7f.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool is_web_url(std::string_view url) {
  for (char ch : url) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  for (std::string_view scheme : kWebSchemes) {
    if (!starts_with_nocase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    const std::size_t host_end = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, host_end);
    return !host.empty();
  }
  return false;
}

}  // namespace services
