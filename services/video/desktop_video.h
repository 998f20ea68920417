#pragma once
// The desktop has no advertising: once set up, a video is always available, "showing" one
// covers the window with a countdown card for a few seconds, and then it answers as a
// completed video paying a fixed amount of coins.

#include "services/video/video.h"

namespace services {

class DesktopVideo final : public Video {
 public:
  static constexpr double kShowSeconds = 3.0;
  static constexpr double kRewardCoins = 20;
  static constexpr const char* kRewardCurrency = "coins";

  using Video::Video;

  bool available() const override { return initialised_; }
  bool showing() const override { return showing_; }
  double seconds_left() const override { return showing_ ? seconds_left_ : 0.0; }
  void update(double dt_seconds) override;
  std::vector<engine::ds::Map> take_answers() override;

 private:
  void do_init(std::string_view app_id, std::string_view user_id, std::string_view zone_id) override;
  void do_show(std::string_view zone_id) override;

  bool initialised_ = false;
  bool showing_ = false;
  double seconds_left_ = 0;
  std::vector<engine::ds::Map> answers_;
};

}  // namespace services
