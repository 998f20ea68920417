/*
 * Enters the terrain pieces into the engine's type registry through one function, which lists
 * concrete pieces and leaves their parents to the registration call.
 */
#include "engine/core/types.h"
#include "runner/terrain/kind_block_b_inset_47.h"
#include "runner/terrain/kind_block_wall.h"
#include "runner/terrain/kind_platform.h"
#include "runner/terrain/obj_block.h"
#include "runner/terrain/obj_block_2.h"
#include "runner/terrain/obj_block_3.h"
#include "runner/terrain/obj_dirt.h"
#include "runner/terrain/obj_dirt_2.h"
#include "runner/terrain/obj_dirt_3.h"
#include "runner/terrain/obj_dirt_4.h"
#include "runner/terrain/obj_dirt_5.h"
#include "runner/terrain/obj_lava.h"
#include "runner/terrain/obj_lava2.h"
#include "runner/terrain/obj_stone.h"
#include "runner/terrain/obj_stone_3.h"
#include "runner/terrain/obj_water.h"
#include "runner/terrain/obj_water2.h"
#include "runner/terrain/tiling.h"

namespace runner {

void register_terrain_types() {
  using engine::register_type;
  // Registering a piece registers its classes and family first.
  register_type<obj_dirt>();
  register_type<obj_dirt_5>();
  register_type<obj_stone>();
  register_type<obj_dirt_2>();
  register_type<obj_dirt_4>();
  register_type<kind_block_wall>();
  register_type<kind_platform>();
  // background_tile looks for these three families to choose block sheets; a block of none of them
  // gets the plain ground sheets.
  register_type<obj_block>();
  register_type<obj_block_2>();
  register_type<obj_block_3>();
  register_type<kind_block_b_inset_47>();
  // tile_back lays a fill only for this type and obj_stone_3, testing this one first.
  register_type<obj_dirt_3>();
  register_type<obj_stone_3>();
  // In tile_fore the four liquids fill at depth 80, not 90.
  register_type<obj_water>();
  register_type<obj_lava>();
  register_type<obj_water2>();
  register_type<obj_lava2>();
}

}  // namespace runner
