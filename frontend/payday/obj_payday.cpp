#include "frontend/payday/obj_payday.h"

#include <algorithm>

#include "frontend/payday/payday_buttons.h"
#include "frontend/reminders/obj_alarm.h"
#include "frontend/results/obj_win.h"
#include "frontend/share/obj_capture.h"
#include "frontend/view_terms.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/obj_game.h"
#include "runner/save_files.h"

namespace frontend {

namespace {

constexpr double kMinute = 1.0 / 1440;
constexpr double kHour = 1.0 / 24;
constexpr int kLastDay = 4;

}  // namespace

const std::array<std::array<double, 2>, 5> kNewStreakRanges = {
    {{50, 70}, {75, 95}, {100, 120}, {125, 145}, {150, 170}}};

// The first claim ever opens a short window, so a new player sees the next piggy bank soon;
// from the fourth claim on a piggy bank comes every six hours.
PayStep pay_step(int pay) {
  switch (std::clamp(pay, 0, 3)) {
    case 0:
      return {3 * kMinute, kHour + 3 * kMinute, 1};
    case 1:
      return {6 * kMinute, 1 + 6 * kMinute, 2};
    case 2:
      return {3 * kHour, 1 + 3 * kHour, 3};
    default:
      return {6 * kHour, 1 + 6 * kHour, 3};
  }
}

void obj_payday::on_create() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  y = v.T - kPaydayStartAbove;
  x = v.CX;
  depth = kPaydayDepth;
  sett = runner::save::load_settings(runner::game(r).game_file, r.clock().now(), r.rng());
  if (const auto ds = runner::save::read_amounts(sett)) pay_ds = *ds;
  r.create<obj_pig>(0, y);
  a = set = p = 0;
  yy = v.H + kBelowView;
}

void obj_payday::on_step() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  const runner::obj_game* g = runner::controller(r);
  const double target = g && g->screen.game_mode == runner::mode_payday ? v.H / 2 : v.T - kPaydayStartAbove;
  y += (target - y) * kPaydayEase;
  x = v.CX;
  if (a == 1 && set == 0) claim();
}

void obj_payday::claim() {
  engine::Room& r = room();
  runner::obj_cam* cam = runner::carrier(r);
  if (!cam) return;
  const double now = r.clock().now();
  const PayStep step = pay_step(runner::save::read_int(sett, "pay", 0, 3, 0));
  cam->pay_time = now + step.pay_in;
  cam->pay_date = now + step.deadline_in;
  sett.set("pay", step.next);
  sett.set("score", r.score());
  sett.set("pt", cam->pay_time);
  sett.set("pd", cam->pay_date);
  if (cam->pay_dn < kLastDay) {
    cam->pay_dn += 1;
    sett.set("dn", cam->pay_dn);
  } else {
    sett.set("ds", runner::save::amounts_text(runner::save::draw_amounts(r.rng(), kNewStreakRanges)));
    sett.set("dn", 0);
    cam->pay_dn = 0;
  }
  // The coins poured and the next schedule land together, in one save.
  runner::Game& host = runner::game(r);
  runner::save::store(host.saves, host.game_file, sett);
  cam->s = r.score();
  const ViewTerms v = view_terms(r);
  if (obj_continue* cont = r.create<obj_continue>(v.CX, v.B + kBelowView)) {
    if (auto* reminder = r.create<obj_alarm>(cont->x + kRowPitch, cont->y)) reminder->beside(*cont);
    if (auto* share = r.create<obj_share_piggy>(cont->x, cont->y)) share->follow(*cont, -kRowPitch);
  }
  set = 1;
}

void obj_payday::on_draw(engine::Canvas& canvas) {
  if (a == 1) draw_days(canvas);
}

void obj_payday::on_end_step() {
  engine::Room& r = room();
  const ViewTerms v = view_terms(r);
  const runner::obj_cam* cam = runner::carrier(r);
  // The share picture, once, in the frame the camera reaches the room's top: the pig still
  // waits with the day's amount; the flip button stays out of it.
  if (p == 0 && cam && cam->y < v.H / 2 + 1) {
    std::vector<engine::Handle> left_out;
    if (const obj_flip* flip = r.first<obj_flip>()) left_out.push_back(flip->handle());
    request_capture(r, StampPlace::top, std::move(left_out));
    p = 1;
  }
}

void obj_payday::draw_days(engine::Canvas& canvas) {
  engine::Room& r = room();
  const runner::obj_game* g = runner::controller(r);
  const runner::obj_cam* cam = runner::carrier(r);
  if (!g || !cam) return;
  yy += (y - yy) * kPaydayEase;
  const engine::Sprite* icon = runner::sprite(r, "s_piggy");
  for (int i = 0; i < 5; ++i) {
    const double sx = x + (i - 2) * kDayPitch;
    const double scale = i == cam->pay_dn ? kTodayScale : kDayScale;
    if (icon) canvas.draw_sprite(*icon, i < cam->pay_dn ? kClaimedDayFrame : i, sx, yy, scale, scale);
    engine::TextStyle style;
    style.font = &g->fonts.font_ex_small_w;
    style.halign = engine::HAlign::center;
    style.valign = engine::VAlign::middle;
    style.xscale = style.yscale = scale;
    // White on a light pig needs a dark edge to read: the same text in black a pixel below.
    const std::string amount = "$" + std::to_string(pay_ds[static_cast<std::size_t>(i)]);
    style.color = engine::kBlack;
    canvas.draw_text(sx, yy - kDayAmountAbove + scale, amount, style);
    style.color = engine::kWhite;
    canvas.draw_text(sx, yy - kDayAmountAbove, amount, style);
    if (i == cam->pay_dn) {
      style.font = &g->fonts.font_ex_small;
      style.xscale = style.yscale = kTodayScale;
      canvas.draw_text(sx, yy - kCountdownAbove, countdown_text(r.clock().now(), cam->pay_time), style);
    }
  }
}

}  // namespace frontend
