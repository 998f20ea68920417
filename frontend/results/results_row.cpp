/*
 * Runs the results row and the picture a share carries. One check of the game mode decides whether
 * the buttons defined here stay and act. Retry is the anchor: the other three are made at its
 * place and follow it at multiples of the row pitch. Sharing has two stages, joined by shot: a
 * press asks for the picture, and act opens the share sheet with it.
 */
#include "frontend/results/results_row.h"

#include "frontend/results/obj_slice.h"
#include "frontend/results/obj_win.h"
#include "frontend/share/obj_capture.h"
#include "frontend/share/share_texts.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

// Without a controller the results count as showing. With one, the limit is inclusive: mode -2
// passes, -3 does not.
bool results_showing(const engine::Room& room) {
  const runner::obj_game* g = runner::controller(room);
  return !g || g->screen.game_mode >= -2;
}

btn_retry::btn_retry() : ResultsButton({.sprite = "s_retry", .image_speed = kRestAnimation}) {}

void btn_retry::on_create() {
  ResultsButton::on_create();
  room().create<obj_slice>(x, y);
}

void btn_retry::act() {
  room().restart_room();
}

obj_highscore::obj_highscore() : ResultsButton({.sprite = "s_leaderboard"}) {}

void obj_highscore::act() {
  services::Achievements& a = *runner::game(room()).services.achievements;
  // Availability is asked again straight after the login, so if the service is not ready by then
  // this tap shows no board.
  if (!a.logged_in()) a.login();
  if (a.available()) a.show_leaderboard();
  image_index = 0;
}

obj_share::obj_share() : ResultsButton({.sprite = "s_share"}) {}

void obj_share::on_create() {
  ResultsButton::on_create();
  const runner::obj_game* g = runner::controller(room());
  if (g && g->run.distance >= g->run.hi_score) image_speed = kRestAnimation;
}

void obj_share::on_press() {
  const int was = pressed;
  ResultsButton::on_press();
  // The value from before the base call tells a new press from one already held; a press the base
  // did not take, or a picture already asked for, also ends here.
  if (was == 1 || pressed == 0 || shot == 1) return;
  engine::Room& r = room();
  // A distance of 40 against a best of 100 gives the top stamp; 100 against 100, or no controller,
  // gives none.
  const runner::obj_game* g = runner::controller(r);
  // A run that reached the best has the ribbon with its distance instead of the stamp.
  const StampPlace stamp = g && g->run.distance < g->run.hi_score ? StampPlace::top : StampPlace::none;
  std::vector<engine::Handle> row{handle()};
  if (const auto* i = r.first<btn_retry>()) row.push_back(i->handle());
  if (const auto* i = r.first<obj_highscore>()) row.push_back(i->handle());
  if (const auto* i = r.first<obj_win>()) row.push_back(i->handle());
  request_capture(r, stamp, std::move(row));
  shot = 1;
}

void obj_share::on_step() {
  ResultsButton::on_step();
  vis = visible ? 1 : 0;
}

void obj_share::act() {
  // A touch pressed elsewhere has no picture to share until this button is pressed once.
  if (shot == 0) return;
  const runner::obj_game* g = runner::controller(room());
  share_with_picture(room(), x, y, high_score_text(g ? g->run.hi_score : 0));
}

void make_results_row(engine::Room& room, const btn_retry& retry) {
  const double x = retry.x, y = retry.y;
  if (auto* board = room.create<obj_highscore>(x, y)) board->follow(retry, -kRowPitch);
  if (auto* share = room.create<obj_share>(x, y)) share->follow(retry, -2 * kRowPitch);
  if (auto* reward = room.create<obj_win>(x, y)) reward->follow(retry, kRowPitch);
}

}  // namespace frontend
