#include "services/video/desktop_video.h"

#include <utility>

namespace services {
namespace {
// Frame lengths summed over the card's few seconds fall a hair short of the whole; the
// video ends once less than this is left.
constexpr double kEndToleranceSeconds = 1e-6;
}  // namespace

void DesktopVideo::do_init(std::string_view, std::string_view, std::string_view) {
  initialised_ = true;
}

void DesktopVideo::do_show(std::string_view) {
  if (!available() || showing_) return;
  showing_ = true;
  seconds_left_ = kShowSeconds;
}

void DesktopVideo::update(double dt_seconds) {
  if (!showing_ || !(dt_seconds > 0)) return;
  seconds_left_ -= dt_seconds;
  if (seconds_left_ > kEndToleranceSeconds) return;
  showing_ = false;
  seconds_left_ = 0;
  answers_.push_back(video_completed_answer(kRewardCurrency, kRewardCoins));
}

std::vector<engine::ds::Map> DesktopVideo::take_answers() {
  return std::exchange(answers_, {});
}

}  // namespace services
