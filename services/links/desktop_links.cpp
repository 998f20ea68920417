#include "services/links/desktop_links.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

namespace services {
namespace {
// What a child that could not run the program exits with, as a shell would.
constexpr int kExecFailedStatus = 127;

std::string errno_text(int e) {
  return std::generic_category().message(e);
}
}  // namespace

bool spawn_detached(const std::vector<std::string>& argv, std::string& why) {
  if (argv.empty() || argv.front().empty()) {
    why = "no program to run";
    return false;
  }
  // Everything the child needs is made before the fork: between fork and exec only
  // async-signal-safe calls are allowed.
  std::vector<std::string> owned = argv;
  std::vector<char*> args;
  args.reserve(owned.size() + 1);
  for (auto& a : owned) args.push_back(a.data());
  args.push_back(nullptr);

  // The program's start is reported through a pipe that closes by itself at a successful
  // exec; a failed exec writes its errno there first.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    why = "no pipe: " + errno_text(errno);
    return false;
  }
  // Two forks: the middle child exits at once and is reaped here, so the browser opener
  // is adopted by the system and never lingers as a zombie of the game, and the game never
  // waits for the browser.
  const pid_t child = fork();
  if (child < 0) {
    why = "cannot start a process: " + errno_text(errno);
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(args[0], args.data());
      const int e = errno;
      [[maybe_unused]] const ssize_t n = ::write(report[1], &e, sizeof e);
      _exit(kExecFailedStatus);
    }
    if (grandchild < 0) {
      const int e = errno;
      [[maybe_unused]] const ssize_t n = ::write(report[1], &e, sizeof e);
    }
    _exit(grandchild < 0 ? kExecFailedStatus : 0);
  }
  ::close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int failure = 0;
  ssize_t n = 0;
  do {
    n = ::read(report[0], &failure, sizeof failure);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof failure)) {
    why = "cannot run " + argv.front() + ": " + errno_text(failure);
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "cannot start " + argv.front();
    return false;
  }
  return true;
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
  std::string why = "no launcher";
  if (launcher_ && launcher_({opener_program(), std::string(url)}, why)) return true;
  std::cerr << "zorbel_hop: " << url << " was not opened (" << why << ")\n";
  return false;
}

}  // namespace services
