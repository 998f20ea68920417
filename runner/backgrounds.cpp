#include "runner/backgrounds.h"

namespace runner {

void setup_backgrounds(engine::Room& room) { (void)room; }

}  // namespace runner
