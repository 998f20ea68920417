#include "frontend/btn_retry.h"

#include "engine/core/room.h"

namespace frontend {

void btn_retry::on_global_press() {
  room().restart_room();
}

// Nothing to show yet: the results screen draws the button.
void btn_retry::on_draw(engine::Canvas& canvas) {
  (void)canvas;
}

}  // namespace frontend
