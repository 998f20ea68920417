#include "frontend/settings/obj_retore.h"

#include <iostream>
#include <string>

#include "frontend/reminders/reminders.h"
#include "frontend/settings/obj_mute.h"
#include "runner/game.h"
#include "runner/obj_cam.h"
#include "runner/save_files.h"

namespace frontend {

obj_retore::obj_retore()
    : PanelControl({.sprite = "s_retore", .start_below = false}, kControlColumn, kControlTopRow) {}

void obj_retore::act() {
  image_index = 0;
  if (!runner::game(room()).services.dialog->ask(kRestoreTitle, kRestoreQuestion)) return;
  restore_everything(room());
}

void restore_everything(engine::Room& room) {
  runner::Game& host = runner::game(room);
  cancel_reminders(*host.services.notifications);
  // Each removal is whole: a game ended between the two finds one file gone, which the
  // start-up writes afresh, and never a file half-written.
  for (const auto& path : {host.game_file, host.char_file}) {
    std::string why;
    if (!runner::save::remove(path, why))
      std::cerr << "zorbel_hop: " << path.string() << " was not removed (" << why << ")\n";
  }
  room.each<runner::obj_cam>([&room](runner::obj_cam& cam) { room.destroy(cam); });
  // SOUND sets the gain every step; it must not undo the fresh start's gain before the
  // restart at the frame's end.
  room.each<obj_mute>([&room](obj_mute& m) { room.destroy(m); });
  room.audio().set_master_gain(1);
  host.services.platform->set_orientation_lock(false);
  room.restart_game();
}

}  // namespace frontend
