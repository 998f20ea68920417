/*
 * Reads either the stored manual value or the system time.
 */
#include "engine/time/clock.h"

#include "engine/time/date.h"

namespace engine {

double Clock::now() const {
  return manual_ ? now_ : date::system_now();
}

}  // namespace engine
