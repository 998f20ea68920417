#pragma once
// A death on flat ground with the results screen up, and touches at room positions on it.

#include <string>

#include "frontend/results/obj_win.h"
#include "frontend/results/results_row.h"
#include "tests/runner/death_world.h"

namespace zh_test {

class ResultsWorld : public DeathWorld {
 public:
  using DeathWorld::DeathWorld;

  // Runs, dies and lets the results row settle on its line.
  void to_results(int settle_frames = 90) {
    run(20);
    die();
    w().frames(settle_frames);
  }
  frontend::obj_win& win() {
    frontend::obj_win* w = room().first<frontend::obj_win>();
    EXPECT_NE(w, nullptr);
    return *w;
  }

  // The reward button chooses again with these values on the carrier.
  struct Offer {
    double coins = 0;
    double last_score = 0;
    int pass_count = 0;
    bool cooled = true;
    bool online = false;
    bool video = false;
    int rate = 0;
    double pay_in_days = 1;
  };
  int choose(const Offer& o) {
    runner::obj_cam& cam = *w().cam();
    const double now = room().clock().now();
    room().set_score(o.coins);
    cam.last_score = o.last_score;
    cam.pass_count = o.pass_count;
    cam.video_cd = o.cooled ? now - 1.0 / 1440 : now + 1.0 / 24;
    cam.rate = o.rate;
    cam.pay_time = now + o.pay_in_days;
    w().fakes().platform.set_reachable(o.online);
    w().fakes().video.set_available(o.video);
    win().change = 0;
    w().frame();
    return win().m;
  }

  std::pair<double, double> display_of_room(double rx, double ry) {
    const engine::View& v = room().view(1);
    return {(rx - v.x) * room().display_width() / v.w, (ry - v.y) * room().display_height() / v.h};
  }
  void tap_room(double rx, double ry) {
    engine::FrameInput in;
    std::tie(in.pointer_x, in.pointer_y) = display_of_room(rx, ry);
    in.pointer_pressed = true;
    in.pointer_held = true;
    w().frame(in);
    engine::FrameInput up;
    std::tie(up.pointer_x, up.pointer_y) = display_of_room(rx, ry);
    up.pointer_released = true;
    w().frame(up);
  }
  void tap(const engine::Instance& i) { tap_room(i.x, i.y); }
};

}  // namespace zh_test
