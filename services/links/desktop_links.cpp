#include "services/links/desktop_links.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace services {
namespace {
// What a child that could not run the program exits with, as a shell would.
constexpr int kExecFailedStatus = 127;
}  // namespace

bool spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  // Everything the child needs is made before the fork: between fork and exec only
  // async-signal-safe calls are allowed.
  std::vector<std::string> owned = argv;
  std::vector<char*> args;
  args.reserve(owned.size() + 1);
  for (auto& a : owned) args.push_back(a.data());
  args.push_back(nullptr);

  // Two forks: the middle child exits at once and is reaped here, so the browser opener
  // is adopted by the system and never lingers as a zombie of the game, and the game never
  // waits for the browser.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(args[0], args.data());
      _exit(kExecFailedStatus);
    }
    _exit(grandchild < 0 ? kExecFailedStatus : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* DesktopLinks::opener_program() {
#if defined(__APPLE__)
  return "open";
#else
  return "xdg-open";
#endif
}

DesktopLinks::DesktopLinks(CallLog& calls, bool headless, Launcher launcher)
    : Links(calls), headless_(headless), launcher_(std::move(launcher)) {}

bool DesktopLinks::do_open(std::string_view url) {
  opened_.emplace_back(url);
  if (headless_) return true;
  return launcher_ && launcher_({opener_program(), std::string(url)});
}

}  // namespace services
