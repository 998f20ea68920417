#pragma once
// A whole game in a test, driven by touches at places on the game view or in the room, as
// a finger would give them.

#include <optional>
#include <string>

#include "tests/runner/runner_fixture.h"

namespace zh_test {

// A game on a display of w x h pixels (portrait when taller than wide).
inline GameWorld::Config on_display(int w, int h) {
  GameWorld::Config c;
  c.display_w = w;
  c.display_h = h;
  return c;
}

class FrontWorld : public GameWorld {
 public:
  using GameWorld::GameWorld;

  // Display pixels of a point of the room, through the game view.
  std::pair<double, double> display_of_room(double rx, double ry) {
    const engine::View& v = room().view(1);
    return {(rx - v.x) * room().display_width() / v.w, (ry - v.y) * room().display_height() / v.h};
  }
  engine::FrameInput at_room(double rx, double ry) {
    engine::FrameInput in;
    std::tie(in.pointer_x, in.pointer_y) = display_of_room(rx, ry);
    return in;
  }
  // A press (held afterwards) at a point of the room.
  void press_room(double rx, double ry) {
    engine::FrameInput in = at_room(rx, ry);
    in.pointer_pressed = true;
    in.pointer_held = true;
    held_ = in;
    frame(in);
  }
  // Frames with the finger still down where it was last.
  void hold(int n = 1) {
    for (int i = 0; i < n; ++i) {
      engine::FrameInput in = held_;
      in.pointer_pressed = false;
      frame(in);
    }
  }
  // The finger moves to a point of the room while held.
  void drag_room(double rx, double ry) {
    engine::FrameInput in = at_room(rx, ry);
    in.pointer_held = true;
    held_ = in;
    frame(in);
  }
  void release_room(double rx, double ry) {
    engine::FrameInput in = at_room(rx, ry);
    in.pointer_released = true;
    held_ = {};
    frame(in);
  }
  void tap_room(double rx, double ry) {
    press_room(rx, ry);
    release_room(rx, ry);
  }
  // The sounds asked for since the last call, as "name@priority".
  std::vector<std::string> take_sounds() {
    std::vector<std::string> out;
    for (const auto& p : audio().take_log()) out.push_back(p.name + "@" + std::to_string(p.priority));
    return out;
  }
  std::vector<int> take_haptics() { return fakes().services.haptics->take_played(); }

 private:
  engine::FrameInput held_;
};

}  // namespace zh_test
