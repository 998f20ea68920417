#pragma once
// The operating system's share sheet. A share is put together (a popover anchor, texts,
// links, image files), then launched; the sheet tells later, when polled, whether it has
// finished and which activity the player chose.

#include <string>
#include <string_view>
#include <vector>

#include "services/call_log.h"

namespace services {

struct ShareContent {
  // Where the popover points on tablets: the pressed button's rectangle, in view pixels.
  double x = 0, y = 0, w = 0, h = 0;
  std::vector<std::string> texts;
  std::vector<std::string> links;
  // Image files as the game named them.
  std::vector<std::string> images;

  bool operator==(const ShareContent&) const = default;
};

class Share {
 public:
  explicit Share(CallLog& calls) : calls_(calls) {}
  virtual ~Share() = default;
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;

  // The anchor holds for the shares to come, until set again.
  void anchor(double x, double y, double w, double h) {
    calls_.record("share_anchor", x, y, w, h);
    pending_.x = x;
    pending_.y = y;
    pending_.w = w;
    pending_.h = h;
  }
  // Starts a new share: drops the texts, links and images of the last one.
  void prepare() {
    calls_.record("share_prepare");
    pending_.texts.clear();
    pending_.links.clear();
    pending_.images.clear();
    do_prepare();
  }
  void add_text(std::string_view text) {
    calls_.record("share_add_text", std::string(text));
    pending_.texts.emplace_back(text);
  }
  void add_link(std::string_view url) {
    calls_.record("share_add_link", std::string(url));
    pending_.links.emplace_back(url);
  }
  // The image is read when the share is launched, not before.
  void add_image(std::string_view path) {
    calls_.record("share_add_image", std::string(path));
    pending_.images.emplace_back(path);
  }
  // Opens the sheet with what was added since prepare(). Launching again without a
  // prepare() shares the same content again.
  void launch() {
    calls_.record("share_launch");
    do_launch(pending_);
  }

  // True once the last launched sheet has closed, until the next prepare() or launch().
  virtual bool finished() const = 0;
  // The activity chosen in the closed sheet; empty while open or when it was cancelled.
  virtual std::string activity() const = 0;

  const ShareContent& pending() const { return pending_; }

 private:
  virtual void do_prepare() = 0;
  virtual void do_launch(const ShareContent& content) = 0;

  CallLog& calls_;
  ShareContent pending_;
};

}  // namespace services
