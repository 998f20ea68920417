#include "frontend/btn_retry.h"

namespace frontend {

// Nothing to show yet: the results screen draws the button.
void btn_retry::on_draw(engine::Canvas& canvas) {
  (void)canvas;
}

}  // namespace frontend
