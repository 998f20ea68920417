/*
 * Enters the hazard types in the type registry and adds the collision pairs for bullets and
 * leapers. The pairs need ids that are looked up by kind number, so the terrain and liquid types
 * have to be registered before this runs. A kind that can't be found at that moment leaves its
 * pair out without an error.
 */
#include "runner/hazards/register_hazards.h"

#include "engine/core/types.h"
#include "runner/hazards/kind_hazard_b_left.h"
#include "runner/hazards/kind_hazard_b_right.h"
#include "runner/hazards/obj_bullet.h"
#include "runner/hazards/obj_bullet_1.h"
#include "runner/hazards/obj_bullet_2.h"
#include "runner/hazards/obj_bullet_3.h"
#include "runner/hazards/obj_cannon.h"
#include "runner/hazards/obj_cannon_1.h"
#include "runner/hazards/obj_cannon_2.h"
#include "runner/hazards/obj_cannon_3.h"
#include "runner/hazards/obj_coin.h"
#include "runner/hazards/obj_coin_pop.h"
#include "runner/hazards/obj_cornchip_spike.h"
#include "runner/hazards/obj_explosion.h"
#include "runner/hazards/obj_fish.h"
#include "runner/hazards/obj_fish_1.h"
#include "runner/hazards/obj_floater.h"
#include "runner/hazards/obj_popper.h"
#include "runner/hazards/obj_popper_2.h"
#include "runner/hazards/obj_reflect.h"
#include "runner/hazards/obj_spike.h"
#include "runner/hazards/obj_spike_1.h"
#include "runner/hazards/obj_spike_2.h"
#include "runner/hazards/obj_spike_3.h"
#include "runner/hazards/obj_start_pop.h"
#include "runner/kinds.h"

namespace runner {

namespace {

constexpr int kBulletStop = 6;  // the solid terrain as bullets see it
constexpr int kWaterSurface = 21;
constexpr int kLavaSurface = 23;

}  // namespace

void register_hazard_types() {
  using engine::register_type;
  auto& reg = engine::TypeRegistry::get();
  // Registering a type registers its classes first; the classes come first anyway.
  register_type<obj_coin>();
  register_type<obj_coin_pop>();
  register_type<obj_start_pop>();
  register_type<obj_spike>();
  register_type<obj_spike_1>();
  register_type<obj_spike_2>();
  register_type<obj_cornchip_spike>();
  register_type<obj_spike_3>();
  register_type<obj_floater>();
  register_type<obj_popper>();
  register_type<kind_hazard_b_left>();
  register_type<obj_popper_2>();
  register_type<kind_hazard_b_right>();
  register_type<obj_reflect>();
  register_type<obj_explosion>();

  // Empty while obj_solid_link, the name behind kind 6, isn't registered; the four bullets are
  // then registered without a stop pair.
  const auto stop = kind_type(kBulletStop);
  // The braced list is evaluated left to right and in full before the first pass, so all four
  // bullets have ids by then.
  for (engine::TypeId b : {register_type<obj_bullet>(), register_type<obj_bullet_1>(),
                           register_type<obj_bullet_2>(), register_type<obj_bullet_3>()}) {
    if (stop) reg.add_collision(b, *stop);
  }
  register_type<obj_cannon>();
  register_type<obj_cannon_1>();
  register_type<obj_cannon_2>();
  register_type<obj_cannon_3>();

  // The splash: a leaper falling back into a pool's surface.
  const auto water = kind_type(kWaterSurface);
  const auto lava = kind_type(kLavaSurface);
  // Each liquid is tested on its own, so one that isn't found doesn't cost the other its pair.
  // With both found, the two leapers get four pairs.
  for (engine::TypeId l : {register_type<obj_fish>(), register_type<obj_fish_1>()}) {
    if (water) reg.add_collision(l, *water);
    if (lava) reg.add_collision(l, *lava);
  }
}

}  // namespace runner
