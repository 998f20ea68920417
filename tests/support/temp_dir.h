#pragma once
// A fresh, empty folder for one test, removed with everything in it afterwards. Its name is
// made unique by the system, so tests of two checkouts or builds running at once on the same
// machine never share a folder.

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace zh_test {

class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("zh_" + test_name() + "_XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  // The running test's name, kept to what a file name may hold, so a leftover folder says
  // which test left it.
  static std::string test_name() {
    constexpr std::size_t kMaxLength = 80;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-') ch = '_';
    return name.substr(0, kMaxLength);
  }

  std::filesystem::path path_;
};

}  // namespace zh_test
