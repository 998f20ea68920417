#include "proof/shapes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>

#include "assets/game_assets.h"
#include "engine/audio/null_audio.h"
#include "engine/core/room.h"
#include "runner/game.h"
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
constexpr double kBulletHalf = 8;       // stand-in until the game has its bullets
constexpr double kBulletSpeed = 10;     // px per frame
constexpr double kLeaperTurnStep = 18;  // degrees per slowing
constexpr int kLeaperTurns = 10;        // up, over the top and down again

constexpr int kLeapMarker = 34;
constexpr std::array<int, 13> kLethalKinds = {21, 23, 26, 27, 28, 30, 33, 35, 36, 37, 38, 39, 40};

// The cannons' rules: the box that fires them, where the bullet starts and where it flies.
struct CannonRule {
  int cannon;
  int bullet;
  double direction;  // degrees, counter-clockwise from right
  double muzzle_dy;
  Shape trigger;
};
constexpr std::array<CannonRule, 4> kCannons = {{
    {31, 41, 180, -28, {-164, -128, -32, 32}},
    {32, 42, 0, -16, {32, -128, 164, 32}},
    {50, 52, 135, -28, {-260, -160, -32, 32}},
    {51, 53, 45, -28, {32, -160, 260, 32}},
}};

Shape relative(const engine::Box& b, double x, double y) {
  return {b.left - x, b.top - y, b.right - x, b.bottom - y};
}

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
  runner::register_types();
  services::FakeServices fakes = services::make_fake_services();
  const ChunkLibrary none;
  runner::Game host(fakes.services, none);
  engine::NullAudio audio;
  std::random_device rd;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zh_chunk_probe_" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  {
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
      made = runner::create_kind(room, kind, kProbeX, kProbeY);
      if (!made || !made->alive()) return std::nullopt;
      made->on_step();
      if (!made->alive()) return std::nullopt;
      auto box = made->bbox();
      if (!box) return std::nullopt;
      return relative(*box, made->x, made->y);
    };
    for (int kind : kLethalKinds) {
      engine::Instance* made = nullptr;
      auto s = shape_of(kind, made);
      if (!s) {
        t.provisional.push_back(object_name(kind));
        t.lethal[kind] = cell;
      } else {
        t.lethal[kind] = *s;
      }
      if ((kind == 39 || kind == 40) && made && made->alive()) {
        Shape turning = t.lethal[kind];
        const double angle = made->image_angle;
        const bool first = t.leaper_by_turn.empty();
        if (first) t.leaper_by_turn.push_back(t.lethal[kind]);
        for (int i = 1; i <= kLeaperTurns; ++i) {
          made->image_angle = angle + kLeaperTurnStep * i;
          if (auto b = made->bbox()) {
            const Shape turned = relative(*b, made->x, made->y);
            turning = unite(turning, turned);
            if (first) t.leaper_by_turn.push_back(turned);
          }
        }
        made->image_angle = angle;
        t.leaper_turning = unite(t.leaper_turning, turning);
      } else if (kind == 39 || kind == 40) {
        t.leaper_turning = unite(t.leaper_turning,
                                 Shape{-kHalfCell * 1.5, -kHalfCell * 1.5, kHalfCell * 1.5, kHalfCell * 1.5});
      }
      if (made && made->alive()) room.destroy(*made);
    }
    {
      engine::Instance* made = nullptr;
      auto s = shape_of(kLeapMarker, made);
      t.marker = s ? *s : cell;
      if (!s) t.provisional.push_back(object_name(kLeapMarker));
      if (made && made->alive()) room.destroy(*made);
    }
    if (t.leaper_by_turn.empty()) t.leaper_by_turn.assign(kLeaperTurns + 1, t.leaper_turning);
    for (const CannonRule& c : kCannons) {
      Gun g;
      g.muzzle_dy = c.muzzle_dy;
      g.trigger = c.trigger;
      engine::Instance dummy;
      dummy.set_motion(c.direction, kBulletSpeed);
      g.vx = dummy.hspeed;
      g.vy = dummy.vspeed;
      engine::Instance* made = runner::create_kind(room, c.bullet, kProbeX, kProbeY);
      if (made && made->alive() && made->bbox()) {
        g.bullet = relative(*made->bbox(), made->x, made->y);
        if (made->hspeed != 0 || made->vspeed != 0) {
          g.vx = made->hspeed;
          g.vy = made->vspeed;
        }
      } else {
        t.provisional.push_back(object_name(c.bullet));
        g.bullet = {-kBulletHalf, -kBulletHalf, kBulletHalf, kBulletHalf};
      }
      if (made && made->alive()) room.destroy(*made);
      t.guns[c.cannon] = g;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return t;
}

}  // namespace

const ShapeTable& game_shapes() {
  static const ShapeTable table = probe();
  return table;
}

}  // namespace proof
