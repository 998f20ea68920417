#pragma once
// Opening a web page in the system browser: the store page, the privacy and support pages
// and the developers' social pages.

#include <string>
#include <string_view>

#include "services/call_log.h"

namespace services {

// Whether `url` is a web address the game may hand to the browser: "http://" or
// "https://" (in any case) followed by a host, with no blank or control character
// anywhere. Anything else (a file, a program, an option to the opener) is refused.
bool is_web_url(std::string_view url);

class Links {
 public:
  explicit Links(CallLog& calls) : calls_(calls) {}
  virtual ~Links() = default;
  Links(const Links&) = delete;
  Links& operator=(const Links&) = delete;

  // Opens `url` when it is a web address; true when it was handed on.
  bool open(std::string_view url) {
    calls_.record("open_url", std::string(url));
    if (!is_web_url(url)) return false;
    return do_open(url);
  }

 private:
  // Called with web addresses only.
  virtual bool do_open(std::string_view url) = 0;

  CallLog& calls_;
};

}  // namespace services
