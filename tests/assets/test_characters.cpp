// The forty characters' art: every one can be looked up by its identifier, stands on the
// ground the way Zorbel does, and can be told apart from the others in the picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "assets/game_assets.h"

namespace {

using engine::Image;
using engine::Sprite;

// The roster in its saved order (the runner owns it; the asset tests do not link the runner).
const std::array<const char*, 40> kIds = {
    "zorbel", "donut",        "pancake",   "icecream", "frankfurt", "sushi",       "dumplin", "fortune",
    "taco",   "burrito",      "pizza",     "nyan",     "norrit",    "cherry",      "jaffa",   "sock",
    "icepop", "can",          "gamegirl1", "pork",     "potato",    "coconut",     "tea",     "carton",
    "cookie", "icecreamsand", "jellybean", "kitkat",   "lollipop",  "marshmallow", "skull",   "pumpkin",
    "cereal", "zombie",       "ghost",     "pudding",  "carrot",    "mince",       "ginger",  "pres"};

const Sprite* find(const std::string& name) {
  return zh_assets::game_assets().sprite(name);
}

bool visible(const Image& img, int x, int y) {
  return (img.at(x, y) >> 24) != 0;
}

int lowest_visible_row(const Image& img) {
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) {
      if (visible(img, x, y)) return y;
    }
  }
  return -1;
}

// The running and death sprites that exist for a character: the zombie falls in its
// running sprite and has no death sprite.
std::vector<std::string> body_sprites(const std::string& id) {
  std::vector<std::string> names = {"s_" + id};
  if (id != "zombie") names.push_back("s_" + id + "_dead");
  return names;
}

class Character : public testing::TestWithParam<const char*> {};

TEST_P(Character, RunsInAtLeastTwoDifferentFrames) {
  const std::string id = GetParam();
  const Sprite* s = find("s_" + id);
  ASSERT_NE(s, nullptr) << "s_" << id;
  ASSERT_GE(s->frame_count(), 2) << id;
  const bool moves = std::any_of(s->frames.begin() + 1, s->frames.end(),
                                 [&](const Image& f) { return f.pixels != s->frames[0].pixels; });
  EXPECT_TRUE(moves) << id << " stands still while it runs";
}

TEST_P(Character, HasItsDeathBody) {
  const std::string id = GetParam();
  if (id == "zombie") GTEST_SKIP() << "the zombie's body keeps its running sprite";
  const Sprite* s = find("s_" + id + "_dead");
  ASSERT_NE(s, nullptr) << "s_" << id << "_dead";
  // The fortune cookie breaks in two: the body shows one half, the falling half the other.
  EXPECT_EQ(s->frame_count(), id == "fortune" ? 2 : 1) << id;
}

TEST_P(Character, StandsInZorbelsFrameOnTheGround) {
  const std::string id = GetParam();
  const Sprite* zorbel = find("s_zorbel");
  ASSERT_NE(zorbel, nullptr);
  for (const std::string& name : body_sprites(id)) {
    const Sprite* s = find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->width, zorbel->width) << name;
    EXPECT_EQ(s->height, zorbel->height) << name;
    EXPECT_EQ(s->xorigin, zorbel->xorigin) << name;
    EXPECT_EQ(s->yorigin, zorbel->yorigin) << name;
    EXPECT_EQ(s->mask.left, zorbel->mask.left) << name;
    EXPECT_EQ(s->mask.top, zorbel->mask.top) << name;
    EXPECT_EQ(s->mask.right, zorbel->mask.right) << name;
    EXPECT_EQ(s->mask.bottom, zorbel->mask.bottom) << name;
    // Neither floating above the ground nor sunk into it, in any frame.
    for (int f = 0; f < s->frame_count(); ++f) {
      EXPECT_EQ(lowest_visible_row(s->frames[static_cast<std::size_t>(f)]),
                static_cast<int>(s->mask.bottom) - 1)
          << name << " frame " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, Character, testing::ValuesIn(kIds),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(Characters, EveryOneLooksDifferentInThePicker) {
  std::map<std::vector<std::uint32_t>, std::string> seen;
  for (const char* id : kIds) {
    const Sprite* s = find(std::string("s_") + id);
    ASSERT_NE(s, nullptr) << id;
    auto [it, fresh] = seen.emplace(s->frames[0].pixels, id);
    EXPECT_TRUE(fresh) << id << " looks just like " << it->second;
  }
}

struct FacePair {
  const char* body;
  const char* face;
};

class JellyBeanFace : public testing::TestWithParam<FacePair> {};

// The face is drawn over the tinted body with the same frame, position and scale.
TEST_P(JellyBeanFace, MatchesItsBodyFrameForFrameAndStaysOnIt) {
  const Sprite* body = find(GetParam().body);
  const Sprite* face = find(GetParam().face);
  ASSERT_NE(body, nullptr) << GetParam().body;
  ASSERT_NE(face, nullptr) << GetParam().face;
  EXPECT_EQ(face->frame_count(), body->frame_count());
  EXPECT_EQ(face->width, body->width);
  EXPECT_EQ(face->height, body->height);
  EXPECT_EQ(face->xorigin, body->xorigin);
  EXPECT_EQ(face->yorigin, body->yorigin);
  const int frames = std::min(face->frame_count(), body->frame_count());
  for (int f = 0; f < frames; ++f) {
    const Image& fi = face->frames[static_cast<std::size_t>(f)];
    const Image& bi = body->frames[static_cast<std::size_t>(f)];
    bool any = false;
    for (int y = 0; y < fi.height; ++y) {
      for (int x = 0; x < fi.width; ++x) {
        if (!visible(fi, x, y)) continue;
        any = true;
        EXPECT_TRUE(visible(bi, x, y))
            << GetParam().face << " frame " << f << " sticks out at " << x << "," << y;
      }
    }
    EXPECT_TRUE(any) << GetParam().face << " frame " << f << " is blank";
  }
}

// The tint multiplies the body's colours, so only greys take the room's colour faithfully.
TEST_P(JellyBeanFace, BodyIsDrawnInGreysForTheTint) {
  const Sprite* body = find(GetParam().body);
  ASSERT_NE(body, nullptr);
  constexpr int kMaxChannelSpread = 24;
  for (const Image& f : body->frames) {
    for (std::uint32_t p : f.pixels) {
      if ((p >> 24) == 0) continue;
      const int r = static_cast<int>(p & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                b = static_cast<int>((p >> 16) & 0xFF);
      EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), kMaxChannelSpread) << GetParam().body;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Characters, JellyBeanFace,
                         testing::Values(FacePair{"s_jellybean", "s_jellybean_face"},
                                         FacePair{"s_jellybean_dead", "s_jellybean_dead_face"}),
                         [](const testing::TestParamInfo<FacePair>& p) { return std::string(p.param.face); });

}  // namespace
