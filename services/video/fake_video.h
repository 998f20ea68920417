#pragma once
// A video service for tests: availability, the length of a show and what a completed show
// answers are scripted; answers can also be made to arrive out of nowhere.

#include <optional>
#include <string>

#include "services/video/video.h"

namespace services {

class FakeVideo final : public Video {
 public:
  struct Init {
    std::string app_id, user_id, zone_id;
  };

  using Video::Video;

  bool available() const override { return available_; }
  bool showing() const override { return showing_; }
  double seconds_left() const override { return showing_ ? seconds_left_ : 0.0; }
  // A show ends in the first update that uses up its seconds (the first update at all for
  // a show of 0 seconds).
  void update(double dt_seconds) override;
  std::vector<engine::ds::Map> take_answers() override;

  // Scripting. A fake is available from the start, even before init.
  void set_available(bool available) { available_ = available; }
  void set_show_seconds(double seconds) { show_seconds_ = seconds; }
  // What a show answers when it ends; nullopt stands for a video closed early.
  void set_completion_answer(std::optional<engine::ds::Map> answer) { completion_ = std::move(answer); }
  // An answer delivered by the next take, whether or not a video shows.
  void queue_answer(engine::ds::Map answer) { answers_.push_back(std::move(answer)); }

  // Inspection.
  const std::optional<Init>& last_init() const { return last_init_; }
  // The zones of the shows that started, in order.
  const std::vector<std::string>& shows() const { return shows_; }

 private:
  void do_init(std::string_view app_id, std::string_view user_id, std::string_view zone_id) override;
  void do_show(std::string_view zone_id) override;
  void finish_show();

  bool available_ = true;
  double show_seconds_ = 0;
  std::optional<engine::ds::Map> completion_ = video_completed_answer("coins", 20);
  bool showing_ = false;
  double seconds_left_ = 0;
  std::vector<engine::ds::Map> answers_;
  std::optional<Init> last_init_;
  std::vector<std::string> shows_;
};

}  // namespace services
