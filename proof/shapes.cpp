#include "proof/shapes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "assets/game_assets.h"
#include "chunks/legend.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "runner/game.h"
#include "runner/hazards/leaper.h"
#include "runner/hazards/obj_cannon.h"
#include "runner/hazards/obj_cannon_1.h"
#include "runner/hazards/obj_cannon_2.h"
#include "runner/hazards/obj_cannon_3.h"
#include "runner/kinds.h"
#include "runner/obj_player.h"
#include "runner/room_layout.h"
#include "services/fake_services.h"

namespace proof {

namespace {

// Far from the runner's place, so nothing a probed piece looks for is in reach.
constexpr double kProbeX = 1000;
constexpr double kProbeY = 900;
constexpr double kHalfCell = 16;
constexpr double kBulletHalf = 8;  // stand-in until the game has its bullets
constexpr int kLeaperTurns = 10;   // up, over the top and down again

// The kinds a chunk may place whose touch costs the runner its life, by the game's own
// contact rules.
std::vector<int> lethal_kinds() {
  std::vector<int> out;
  for (const runner::KindInfo& k : runner::kKinds) {
    const bool lethal = k.contact == runner::Contact::lethal_94 || k.contact == runner::Contact::lethal_101 ||
                        k.contact == runner::Contact::explode;
    // A kind without a symbol in the legend cannot be placed by a chunk, so it is not probed.
    if (lethal && chunks::symbol_of_kind(k.kind)) out.push_back(k.kind);
  }
  return out;
}

// A cannon's own numbers, and the kind the game's kind table gives its type.
struct CannonRule {
  std::string_view type_name;
  const runner::CannonTraits& traits;
};
template <class Cannon>
CannonRule rule_of() {
  return {Cannon::kTypeName, Cannon::kTraits};
}

// Empty when the kind table does not list the type; the probe then leaves that cannon out of the
// table.
std::optional<int> kind_of(std::string_view type_name) {
  for (const runner::KindInfo& k : runner::kKinds)
    if (k.object == type_name) return k.kind;
  return std::nullopt;
}

// Takes the origin off a box in room coordinates: edges at 984 and 1016 around an origin at 1000
// become -16 and 16.
Shape relative(const engine::Box& b, double x, double y) {
  return {b.left - x, b.top - y, b.right - x, b.bottom - y};
}

// The smallest box around both. A default shape is the single point at the origin, so uniting with
// one takes the origin in as well.
Shape unite(const Shape& a, const Shape& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

std::string object_name(int kind) {
  const runner::KindInfo* k = runner::kind_info(kind);
  return k ? std::string(k->object) : "kind " + std::to_string(kind);
}

ShapeTable probe() {
  ShapeTable t;
  const Shape cell{-kHalfCell, -kHalfCell, kHalfCell, kHalfCell};
  // The types are registered before the room is built, since the room and the probe create objects
  // by type.
  runner::register_types();
  services::FakeServices fakes = services::make_fake_services();
  const ChunkLibrary none;
  runner::Game host(fakes.services, none);
  engine::NullAudio audio;
  std::random_device rd;
  // The random suffix keeps two processes that probe at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zh_chunk_probe_" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  {
    // The room lives only inside this block, so it is gone before the saves are flushed and the
    // folder is removed.
    engine::Room room(runner::make_room_def({}),
                      engine::RoomDeps{&zh_assets::game_assets(), &audio, dir, &host});
    room.start();
    if (const engine::Instance* p = runner::runner_of(room); p && p->bbox()) {
      t.runner = relative(*p->bbox(), p->x, p->y);
    } else {
      t.runner = cell;
      t.provisional.push_back("obj_player");
    }
    // The shape an object of a kind has once it has run a step of its own.
    auto shape_of = [&](int kind, engine::Instance*& made) -> std::optional<Shape> {
      // The object is handed back through `made` even when no shape comes of it, so the caller can
      // still destroy it.
      made = runner::create_kind(room, kind, kProbeX, kProbeY);
      if (!made || !made->alive()) return std::nullopt;
      made->on_step();
      // The first step may end the object's life, so it is checked again before its box is read.
      if (!made->alive()) return std::nullopt;
      auto box = made->bbox();
      if (!box) return std::nullopt;
      // Measured from where the object stands after its step, so a step that moves it does not
      // shift the shape.
      return relative(*box, made->x, made->y);
    };
    for (int kind : lethal_kinds()) {
      engine::Instance* made = nullptr;
      auto s = shape_of(kind, made);
      if (!s) {
        t.provisional.push_back(object_name(kind));
        // The kind stays in the table with a cell of 32 by 32 px, so the proof still treats it as
        // lethal.
        t.lethal[kind] = cell;
      } else {
        t.lethal[kind] = *s;
      }
      if (is_leaper(kind) && made && made->alive()) {
        Shape turning = t.lethal[kind];
        const double angle = made->image_angle;
        // Only the first leaper kind measured fills the table by turn; every leaper kind widens
        // the swept box.
        const bool first = t.leaper_by_turn.empty();
        if (first) t.leaper_by_turn.push_back(t.lethal[kind]);
        // Entry 0 is the unturned box and entry i the box after i turns, 11 entries if every angle
        // has a box. The simulation uses its count of turns as the index and stays on the last
        // entry beyond that.
        for (int i = 1; i <= kLeaperTurns; ++i) {
          made->image_angle = angle + runner::leaper::kTurn * i;
          if (auto b = made->bbox()) {
            const Shape turned = relative(*b, made->x, made->y);
            turning = unite(turning, turned);
            if (first) t.leaper_by_turn.push_back(turned);
          }
        }
        made->image_angle = angle;
        t.leaper_turning = unite(t.leaper_turning, turning);
      } else if (is_leaper(kind)) {
        // No leaper to turn: a box of 48 by 48 px, half as wide again as a cell, stands in for the
        // sweep.
        t.leaper_turning = unite(t.leaper_turning,
                                 Shape{-kHalfCell * 1.5, -kHalfCell * 1.5, kHalfCell * 1.5, kHalfCell * 1.5});
      }
      // All pieces are probed at the same spot, so each one leaves before the next arrives.
      if (made && made->alive()) room.destroy(*made);
    }
    {
      engine::Instance* made = nullptr;
      auto s = shape_of(kLeapMarker, made);
      t.marker = s ? *s : cell;
      if (!s) t.provisional.push_back(object_name(kLeapMarker));
      if (made && made->alive()) room.destroy(*made);
    }
    // The simulation indexes this table without asking whether it is empty, so it must hold at
    // least one entry. Without measured turns each entry is the whole swept box.
    if (t.leaper_by_turn.empty()) t.leaper_by_turn.assign(kLeaperTurns + 1, t.leaper_turning);
    const CannonRule cannons[] = {rule_of<runner::obj_cannon>(), rule_of<runner::obj_cannon_1>(),
                                  rule_of<runner::obj_cannon_2>(), rule_of<runner::obj_cannon_3>()};
    for (const CannonRule& c : cannons) {
      const auto kind = kind_of(c.type_name);
      if (!kind) continue;
      Gun g;
      g.muzzle_dy = c.traits.muzzle_dy;
      g.trigger = {c.traits.box_left, c.traits.box_top, c.traits.box_right, c.traits.box_bottom};
      engine::Instance* made = room.create(c.traits.bullet(), kProbeX, kProbeY);
      if (made && made->alive() && made->bbox()) {
        // The bullet takes no step of its own here: box and speed are those it has on creation.
        g.bullet = relative(*made->bbox(), made->x, made->y);
        g.vx = made->hspeed;
        g.vy = made->vspeed;
      } else {
        t.provisional.push_back(std::string(engine::TypeRegistry::get().info(c.traits.bullet()).name));
        g.bullet = {-kBulletHalf, -kBulletHalf, kBulletHalf, kBulletHalf};
      }
      if (made && made->alive()) room.destroy(*made);
      t.guns[*kind] = g;
    }
  }
  // The probe's room saved into its folder; those saves land before the folder goes.
  host.saves.flush();
  std::error_code ec;
  // With the error code passed in, a folder that cannot be removed does not throw, and the
  // finished table is still returned.
  std::filesystem::remove_all(dir, ec);
  return t;
}

}  // namespace

const ShapeTable& game_shapes() {
  // The first call runs the probe; calls from other threads wait until it is done, and the
  // reference stays good until the process ends.
  static const ShapeTable table = probe();
  return table;
}

}  // namespace proof
