#pragma once
// Rewarded video advertising. The game sets the service up once, asks whether a video can
// be shown, shows one for a zone, and hears about a completed video through an answer that
// the app collects between frames and hands to the room as an asynchronous event.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/map.h"
#include "services/call_log.h"

namespace services {

// What a completed video answers: "id" kVideoCompletedId, the currency name under
// "currname" and the amount earned under "curramount".
inline constexpr int kVideoCompletedId = 101;

class Video {
 public:
  explicit Video(CallLog& calls) : calls_(calls) {}
  virtual ~Video() = default;
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Sets the service up with the application, the player (may be empty) and the zone of
  // the videos to come. Nothing can be shown before.
  void init(std::string_view app_id, std::string_view user_id, std::string_view zone_id) {
    calls_.record("video_init", std::string(app_id), std::string(user_id), std::string(zone_id));
    do_init(app_id, user_id, zone_id);
  }
  // Starts a video of `zone_id`. Does nothing while no video is available or one is
  // already showing: one show gives at most one answer.
  void show(std::string_view zone_id) {
    calls_.record("video_show", std::string(zone_id));
    do_show(zone_id);
  }

  // Whether a video could be shown now.
  virtual bool available() const = 0;
  // Whether a video covers the screen; the app draws the card over the window meanwhile.
  virtual bool showing() const = 0;
  // Seconds until the showing video ends, 0 when none shows.
  virtual double seconds_left() const = 0;
  // Lets `dt_seconds` of the showing video pass; called once per frame.
  virtual void update(double dt_seconds) = 0;
  // The answers that arrived since the last take, oldest first. A video closed before its
  // end answers nothing.
  virtual std::vector<engine::ds::Map> take_answers() = 0;

 private:
  virtual void do_init(std::string_view app_id, std::string_view user_id, std::string_view zone_id) = 0;
  virtual void do_show(std::string_view zone_id) = 0;

  CallLog& calls_;
};

// The answer of a completed video paying `amount` of `currency`.
engine::ds::Map video_completed_answer(std::string_view currency, double amount);

}  // namespace services
