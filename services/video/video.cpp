/*
 * Builds the map a completed video answers with, so every service reports under the same keys.
 */
#include "services/video/video.h"

namespace services {

engine::ds::Map video_completed_answer(std::string_view currency, double amount) {
  engine::ds::Map answer;
  answer.set("id", kVideoCompletedId);
  answer.set("currname", std::string(currency));
  answer.set("curramount", amount);
  return answer;
}

}  // namespace services
