#pragma once
// A desktop cannot vibrate: the effects are only kept (see Haptics).

#include "services/haptics/haptics.h"

namespace services {

class DesktopHaptics final : public Haptics {
 private:
  void do_play(int) override {}
};

}  // namespace services
