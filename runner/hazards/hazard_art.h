#pragma once
// The sprite names of the pickups and hazards, the depths they are drawn at, and the small
// drawing and probing helpers they share.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.h"
#include "runner/hud_pop.h"

namespace runner::hazard_art {

inline constexpr std::string_view kCoin = "s_coin";
inline constexpr std::string_view kPop = kPopSprite;
inline constexpr std::string_view kSpike = "s_spike";
inline constexpr std::string_view kCornChip = "s_cornchip_spike";
inline constexpr std::string_view kFloater = "s_floater";
inline constexpr std::string_view kFloaterSpooky = "s_floater_spooky";
inline constexpr std::string_view kPopper = "s_popper";
inline constexpr std::string_view kPopperSpooky = "s_popper_spooky";
inline constexpr std::string_view kWarningFlash = "s_jump_bad";
inline constexpr std::string_view kCannon = "s_cannon";
inline constexpr std::string_view kCannonSpooky = "s_cannon_spooky";
inline constexpr std::string_view kCannonDiagonal = "s_cannon_2";
inline constexpr std::string_view kCannonDiagonalSpooky = "s_cannon_2_spooky";
inline constexpr std::string_view kBullet = "s_bullet";
inline constexpr std::string_view kBulletDiagonal = "s_bullet_2";
inline constexpr std::string_view kFish = "s_fish";
inline constexpr std::string_view kFire = "s_fire";
inline constexpr std::string_view kFire1 = "s_fire_1";
inline constexpr std::string_view kMarker = "s_reflect";
inline constexpr std::string_view kExplosion = "s_explosion";
// Drawn by the HUD (the counter plate and the tutorial hint).
inline constexpr std::string_view kHudPlate = "s_ui";
inline constexpr std::string_view kTutorialHint = "spr_tut";
// The terrain's: the dot that stands in for a piece near the left edge, and the full cell.
inline constexpr std::string_view kDot = "s_dot";
inline constexpr std::string_view kCell = "s_tile";

// The forms the themed switch finds for pieces that keep the sprite their creation chose.
inline constexpr std::string_view kSpikeSpooky = "s_spike_spooky";
inline constexpr std::string_view kFishSpooky = "s_fish_spooky";

// Pieces stand in front of the fill tiles (layers 100, 90 and 80), as the terrain does.
inline constexpr int kPieceDepth = 0;
// A leaper rests in its pool in front of the liquid piece it made there.
inline constexpr int kLeaperDepth = -1;
// A bullet comes out from behind its cannon's muzzle.
inline constexpr int kBulletDepth = 1;
// The explosion covers the runner (depth -10) too.
inline constexpr int kExplosionDepth = -20;

// Every sprite name that the pickups and hazards can look up, the HUD art included.
std::vector<std::string> sprite_names();

// The sprite of that name, or nullptr.
const engine::Sprite* find(const engine::Instance& self, std::string_view name);
// Sets the sprite by name; a missing sprite leaves the current one.
void set_sprite(engine::Instance& self, std::string_view name);
// Draws `s` with the instance's position, frame, scales and angle, untinted and opaque.
void draw_as(engine::Canvas& canvas, const engine::Instance& self, const engine::Sprite& s);
// Whether a runner exists and its shape overlaps [left, right) x [top, bottom).
bool runner_overlaps(const engine::Instance& self, double left, double top, double right, double bottom);

}  // namespace runner::hazard_art
