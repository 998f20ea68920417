#pragma once
// A game with its settings screen open, for the tests of the screen and its credits page.

#include "front_fixture.h"
#include "frontend/settings/settings_controls.h"
#include "frontend/title/btn_settings.h"

namespace zh_test {

// Frames the title buttons and the panel take to settle at their lines.
inline constexpr int kSettleFrames = 150;

class SettingsWorld : public FrontWorld {
 public:
  explicit SettingsWorld(const std::filesystem::path& dir, GameWorld::Config c = {}) : FrontWorld(dir, c) {}

  // From the title: presses the settings button and lets the panel come down.
  void open_settings() {
    frames(kSettleFrames);
    const auto* b = room().first<frontend::btn_settings>();
    ASSERT_NE(b, nullptr);
    tap_room(b->x, b->y);
    frames(kSettleFrames);
  }
  template <class T>
  T& the() {
    T* t = room().first<T>();
    EXPECT_NE(t, nullptr) << T::kTypeName;
    return *t;
  }
  template <class T>
  void press_on() {
    const T& t = the<T>();
    press_room(t.x, t.y);
  }
  template <class T>
  void tap_on() {
    const T& t = the<T>();
    tap_room(t.x, t.y);
  }
  // Closes the settings with BACK.
  void back() { tap_on<frontend::obj_back_setting>(); }
};

}  // namespace zh_test
