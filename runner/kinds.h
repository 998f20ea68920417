#pragma once
// Object kinds: the fixed numbers that level data, the column recorder and the runner's
// contact rules use for the world's object types. One table ties every number to its
// object type (by name) and the runner's contact rule. The number is the type: no other
// mapping is applied when a cell is created. Which kinds a chunk may place is the chunk
// legend's (chunks/legend.h), which the recorder keeps is its catalogue (streaming.h).

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/room.h"

namespace runner {

inline constexpr int kind_none = -4;

enum class Contact {
  none,        // no rule
  solid,       // stops the runner's motion; no contact rule
  lethal_94,   // life lost, haptic effect 94
  lethal_101,  // life lost, haptic effect 101
  explode,     // an explosion at the runner, then life lost
  pick_up,     // the coin
};

struct KindInfo {
  int kind;
  std::string_view object;  // the object type (or class) the number stands for
  Contact contact;          // what touching it does to the runner
};

// Every kind number that occurs.
inline constexpr std::array<KindInfo, 47> kKinds = {{
    {6, "obj_solid_link", Contact::none},  // the solid class as bullets see it
    {11, "obj_water_link", Contact::lethal_94},
    {12, "obj_dirt", Contact::solid},
    {13, "obj_dirt_2", Contact::solid},
    {14, "obj_dirt_3", Contact::solid},
    {15, "obj_dirt_4", Contact::solid},
    {16, "obj_dirt_5", Contact::solid},
    {17, "obj_stone", Contact::solid},
    {18, "kind_block_wall", Contact::solid},
    {19, "obj_stone_3", Contact::solid},
    {20, "kind_platform", Contact::solid},
    {21, "obj_water", Contact::lethal_94},
    {23, "obj_lava", Contact::lethal_94},
    {25, "obj_coin", Contact::pick_up},
    {26, "obj_spike", Contact::lethal_94},
    {27, "obj_spike_1", Contact::lethal_94},
    {28, "obj_spike_2", Contact::lethal_94},
    {29, "obj_cornchip_spike", Contact::lethal_94},
    {30, "obj_spike_3", Contact::lethal_94},
    {31, "obj_cannon", Contact::none},
    {32, "obj_cannon_1", Contact::none},
    {33, "obj_floater", Contact::explode},
    {34, "obj_reflect", Contact::none},
    {35, "obj_popper", Contact::lethal_101},
    {36, "kind_hazard_b_left", Contact::lethal_101},
    {37, "obj_popper_2", Contact::lethal_101},
    {38, "kind_hazard_b_right", Contact::lethal_101},
    {39, "obj_fish", Contact::lethal_101},
    {40, "obj_fish_1", Contact::lethal_101},
    {41, "obj_bullet", Contact::explode},
    {42, "obj_bullet_1", Contact::explode},
    {43, "obj_block", Contact::solid},
    {44, "obj_block_2", Contact::solid},
    {45, "obj_block_3", Contact::solid},
    {46, "kind_catalogue_46", Contact::none},
    {47, "kind_block_b_inset_47", Contact::solid},
    {48, "kind_catalogue_48", Contact::none},
    {49, "kind_catalogue_49", Contact::none},
    {50, "obj_cannon_2", Contact::none},
    {51, "obj_cannon_3", Contact::none},
    {52, "obj_bullet_2", Contact::explode},
    {53, "obj_bullet_3", Contact::explode},
    {54, "obj_coin_pop", Contact::none},
    {58, "obj_player_ghost", Contact::none},
    {69, "kind_catalogue_69", Contact::none},
    {70, "kind_catalogue_70", Contact::none},
    {112, "obj_fork", Contact::lethal_94},
}};

// The entry of a kind number, or nullptr.
const KindInfo* kind_info(int kind);

// The object type of a kind, once that type is registered.
std::optional<engine::TypeId> kind_type(int kind);

// Creates the object of a kind at a position; nothing for -4, 0, the unset cell, a class
// number or an unknown one. Returns the new instance or nullptr.
engine::Instance* create_kind(engine::Room& room, int kind, double x, double y);

}  // namespace runner
