/*
 * Describes the room to the engine and makes the runner's classes known to it. make_room_def
 * registers the types first, then lists the starting instances and leaves a setup step that
 * readies the views and backgrounds once a room exists. Registration also fixes when the runner
 * steps and which classes it collides with.
 */
#include "runner/room_layout.h"

#include "runner/backgrounds.h"
#include "runner/charater_effects.h"
#include "runner/death/register_death.h"
#include "runner/hazards/register_hazards.h"
#include "runner/obj_cam.h"
#include "runner/obj_fork.h"
#include "runner/obj_game.h"
#include "runner/obj_hi_banner.h"
#include "runner/obj_player.h"
#include "runner/obj_player_die.h"
#include "runner/obj_shadow.h"
#include "runner/terrain/obj_tile_link.h"
#include "runner/terrain/obj_water_link.h"
#include "runner/terrain/tiling.h"
#include "runner/world/catalogue_kinds.h"
#include "runner/world/obj_link.h"

namespace runner {

namespace {

// Classes the runner's contact rules name; a class missing from this build is skipped.
constexpr std::array<std::string_view, 14> kRunnerTouches = {
    "obj_water_link", "obj_spike",   "obj_fork",           "obj_popper",      "obj_fish",
    "obj_fish_1",     "obj_floater", "obj_bullet",         "obj_bullet_1",    "obj_bullet_2",
    "obj_bullet_3",   "obj_coin",    "obj_cornchip_spike", "obj_player_ghost"};

}  // namespace

// The flag lets make_room_def call this for each definition while the work is done once per
// process.
void register_types() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::register_type<obj_game>();
  engine::register_type<obj_cam>();
  engine::register_type<obj_player>();
  engine::register_type<obj_player_die>();
  engine::register_type<obj_move>();
  engine::register_type<obj_link_change>();
  engine::register_type<obj_link>();
  engine::register_type<obj_shadow>();
  engine::register_type<obj_fork>();
  engine::register_type<obj_hi_banner>();
  engine::register_type<kind_catalogue_46>();
  engine::register_type<kind_catalogue_48>();
  engine::register_type<kind_catalogue_49>();
  engine::register_type<kind_catalogue_69>();
  engine::register_type<kind_catalogue_70>();
  register_terrain_types();
  register_hazard_types();
  register_death_types();

  auto& reg = engine::TypeRegistry::get();
  // The runner steps before everything else, so the world has scrolled when the others
  // look at it.
  reg.set_step_priority(engine::type_id<obj_player>(), -1);
  // This must follow the terrain, hazard and death registrations, because `find` can only return a
  // class that is already registered. obj_player_ghost is in the table but gets no pair with the
  // runner here, so at most 13 of the 14 names do.
  for (auto name : kRunnerTouches) {
    if (name == "obj_player_ghost") continue;
    if (auto t = reg.find(name)) reg.add_collision(engine::type_id<obj_player>(), *t);
  }
}

engine::RoomDef make_room_def(const std::vector<engine::Placement>& front_end) {
  register_types();
  engine::RoomDef def;
  def.width = kRoomWidth;
  def.height = kRoomHeight;
  def.background = kSkyColour;
  def.placements.push_back({engine::type_id<obj_game>(), 0, 0});
  def.placements.push_back({engine::type_id<obj_player>(), kRunnerX, kRunnerY});
  def.placements.insert(def.placements.end(), front_end.begin(), front_end.end());
  // The lambda captures nothing, so the definition can outlive this call and its arguments.
  def.setup = [](engine::Room& room) {
    // View 1 is also the view that the confetti and the video coins take their position and width
    // from, so a change of number must be made there too.
    room.set_draw_view(1);
    room.view(0).visible = true;
    room.view(1).visible = true;
    setup_backgrounds(room);
  };
  return def;
}

}  // namespace runner
