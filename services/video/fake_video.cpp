/*
 * Plays scripted shows: update counts a started show down, and its end queues the scripted answer
 * for the next take.
 */
#include "services/video/fake_video.h"

#include <utility>

namespace services {

void FakeVideo::do_init(std::string_view app_id, std::string_view user_id, std::string_view zone_id) {
  last_init_ = Init{std::string(app_id), std::string(user_id), std::string(zone_id)};
}

void FakeVideo::do_show(std::string_view zone_id) {
  if (!available_ || showing_) return;
  shows_.emplace_back(zone_id);
  showing_ = true;
  // Copied here, so set_show_seconds during a show affects only the next one.
  seconds_left_ = show_seconds_;
}

void FakeVideo::update(double dt_seconds) {
  if (!showing_) return;
  seconds_left_ -= dt_seconds;
  if (seconds_left_ <= 0) finish_show();
}

void FakeVideo::finish_show() {
  showing_ = false;
  seconds_left_ = 0;
  if (completion_) answers_.push_back(*completion_);
}

std::vector<engine::ds::Map> FakeVideo::take_answers() {
  // Leaves the queue empty, so no answer comes twice.
  return std::exchange(answers_, {});
}

}  // namespace services
