#pragma once
// Links for tests: the web addresses handed on are kept; nothing opens.

#include <string>
#include <vector>

#include "services/links/links.h"

namespace services {

class FakeLinks final : public Links {
 public:
  using Links::Links;

  const std::vector<std::string>& opened() const { return opened_; }

 private:
  bool do_open(std::string_view url) override {
    opened_.emplace_back(url);
    return true;
  }

  std::vector<std::string> opened_;
};

}  // namespace services
