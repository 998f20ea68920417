#pragma once
// On the desktop a link opens in the system browser when a window exists, through the
// desktop's opener program; a headless run only records it. An opener that cannot be
// started makes the open fail, said on stderr.

#include <functional>
#include <string>
#include <vector>

#include "services/links/links.h"

namespace services {

// Runs a program with its arguments exactly as given (argv[0] is the program, looked up
// on the PATH), without a shell, and without waiting for it to finish; true when it
// started, else false with the reason in `why`.
using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& why)>;

// The launcher of the desktop build: a detached child by fork and exec. A program that
// cannot be run (missing, not executable) is a failure, not a start.
bool spawn_detached(const std::vector<std::string>& argv, std::string& why);

class DesktopLinks final : public Links {
 public:
  // "xdg-open", or "open" on macOS.
  static const char* opener_program();

  // With `headless` nothing is launched; `launcher` replaces the real one (for tests).
  DesktopLinks(CallLog& calls, bool headless, Launcher launcher = spawn_detached);

  // The web addresses handed on, launched or (headless) only recorded, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  bool do_open(std::string_view url) override;

  bool headless_;
  Launcher launcher_;
  std::vector<std::string> opened_;
};

}  // namespace services
