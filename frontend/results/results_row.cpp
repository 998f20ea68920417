#include "frontend/results/results_row.h"

#include "frontend/results/obj_slice.h"
#include "frontend/results/obj_win.h"
#include "runner/game.h"
#include "runner/obj_game.h"

namespace frontend {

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
  if (!a.logged_in()) a.login();
  if (a.available()) a.show_leaderboard();
  image_index = 0;
}

obj_share::obj_share() : ResultsButton({.sprite = "s_share"}) {}

void make_results_row(engine::Room& room, const btn_retry& retry) {
  const double x = retry.x, y = retry.y;
  if (auto* board = room.create<obj_highscore>(x, y)) board->follow(retry, -kRowPitch);
  if (auto* share = room.create<obj_share>(x, y)) share->follow(retry, -2 * kRowPitch);
  if (auto* reward = room.create<obj_win>(x, y)) reward->follow(retry, kRowPitch);
}

}  // namespace frontend
