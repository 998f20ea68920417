/*
 * Registers the object types of the death sequence and the one collision pair among them,
 * accessory against ghost.
 */
#include "runner/death/register_death.h"

#include "engine/core/types.h"
#include "runner/death/accessory.h"
#include "runner/death/obj_fedora.h"
#include "runner/death/obj_fortune_dead.h"
#include "runner/death/obj_forture.h"
#include "runner/death/obj_knife.h"
#include "runner/death/obj_player_ghost.h"
#include "runner/death/obj_stash.h"

namespace runner {

void register_death_types() {
  engine::register_type<obj_player_ghost>();
  engine::register_type<obj_fortune_dead>();
  engine::register_type<obj_forture>();
  const engine::TypeId ghost = engine::type_id<obj_player_ghost>();
  auto& reg = engine::TypeRegistry::get();
  // The accessories meet nothing but the ghost: they fall through the terrain.
  reg.add_collision(engine::register_type<obj_accessory>(), ghost);
  // These three get no collision pair of their own here. They derive from `obj_accessory` and
  // inherit its handler, which is what switches them from falling to riding.
  engine::register_type<obj_fedora>();
  engine::register_type<obj_stash>();
  engine::register_type<obj_knife>();
}

}  // namespace runner
