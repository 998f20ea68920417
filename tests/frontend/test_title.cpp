// The title screen through the harness: the buttons' rest lines, what a tap on each does in
// its own frame, and the achievements hold; and holds that end without a release.
#include <algorithm>
#include <cmath>

#include "engine/core/types.h"
#include "front_fixture.h"
#include "frontend/picker/btn_cha_pick.h"
#include "frontend/settings/obj_back_setting.h"
#include "frontend/title/btn_charater.h"
#include "frontend/title/btn_settings.h"
#include "frontend/title/obj_achieve.h"
#include "harness_run.h"

namespace {

using zh_test::button;
using zh_test::count_of;
using zh_test::HarnessRun;
using zh_test::Json;
using zh_test::TempDir;

struct Display {
  int w, h;
  const char* name;
};
constexpr Display kDisplays[] = {{540, 960, "portrait"}, {960, 540, "landscape"}};

// A view position "X Y" of the script for a point of the room, in a trace line's view.
std::string at(const Json& line, double rx, double ry) {
  const Json& v = line["view"];
  return std::to_string(rx - v["x"].num()) + " " + std::to_string(ry - v["y"].num());
}

// Where a button of a trace line stands, as a script position.
std::string on(const Json& line, const std::string& type) {
  const Json& b = button(line, type);
  return at(line, b["x"].num(), b["y"].num());
}

TEST(Title, TheButtonsRestAtTheirLinesInBothOrientations) {
  for (const Display& d : kDisplays) {
    TempDir dir;
    HarnessRun run(dir.path(), d.w, d.h, 150);
    const Json& line = run.frame(149);
    const Json& v = line["view"];
    const double L = v["x"].num(), W = v["w"].num(), B = v["y"].num() + v["h"].num();
    struct Rest {
      const char* type;
      double x, y;
    };
    for (const Rest& r : {Rest{"btn_charater", L + 58, B - 44}, Rest{"btn_settings", L + W - 58, B - 44},
                          Rest{"obj_achieve", L + W - 58, B - 120}}) {
      const Json& b = button(line, r.type);
      ASSERT_FALSE(b.is_null()) << d.name << ": no " << r.type;
      EXPECT_NEAR(b["x"].num(), r.x, 0.01) << d.name << " " << r.type;
      EXPECT_NEAR(b["y"].num(), r.y, 0.01) << d.name << " " << r.type;
    }
    EXPECT_EQ(button(line, "btn_charater")["frame"].num(), 1) << "the characters button rests on frame 1";
  }
}

// Plays the title until it has settled, then the script `then` (frames from 150 on).
HarnessRun settled_title(const TempDir& dir, const Display& d, const std::string& then, long long frames) {
  // A first run finds where the buttons rest; the same seed and display give the same title.
  HarnessRun probe(dir.path() / "probe", d.w, d.h, 150);
  std::string script = then;
  const Json& line = probe.frame(149);
  for (const std::string type : {"btn_charater", "btn_settings", "obj_achieve"}) {
    const std::string key = "{" + type + "}";
    for (std::size_t at_pos; (at_pos = script.find(key)) != std::string::npos;)
      script.replace(at_pos, key.size(), on(line, type));
  }
  return HarnessRun(dir.path() / "run", d.w, d.h, frames, script);
}

TEST(Title, ATapOnTheCharactersButtonOpensThePickerInThatFrameAndASecondMakesNoSecondChooseButton) {
  for (const Display& d : kDisplays) {
    TempDir dir;
    HarnessRun run = settled_title(dir, d,
                                   "150 press {btn_charater}\n151 release {btn_charater}\n"
                                   "158 press {btn_charater}\n159 release {btn_charater}\n",
                                   190);
    const Json& tap = run.frame(150);
    EXPECT_EQ(tap["mode"].num(), 2) << d.name;
    EXPECT_EQ(count_of(tap, "btn_cha_pick"), 1) << d.name;
    EXPECT_EQ(button(tap, "btn_charater")["frame"].num(), 2) << d.name;
    ASSERT_EQ(tap["sounds"].arr().size(), 1u) << d.name;
    EXPECT_EQ(tap["sounds"][0][0].str(), "sound_title_button");
    EXPECT_EQ(tap["sounds"][0][1].num(), 2);
    EXPECT_EQ(tap["haptics"][0].num(), 2);
    EXPECT_EQ(tap["player"]["vsp"].num(), 0) << d.name << ": the tap made the runner jump";
    for (long long f = 151; f < 190; ++f) {
      EXPECT_EQ(run.frame(f)["mode"].num(), 2) << d.name << " frame " << f;
      EXPECT_LE(count_of(run.frame(f), "btn_cha_pick"), 1) << d.name << " frame " << f;
    }
    EXPECT_EQ(count_of(run.frame(189), "obj_swipe_menu"), 1);
    EXPECT_EQ(count_of(run.frame(189), "obj_swipe_item"), 40);
    EXPECT_EQ(count_of(run.frame(189), "btn_charater"), 0) << "the title buttons have slid out";
  }
}

TEST(Title, ATapOnEmptyTitleSpaceStartsARunInThatFrame) {
  for (const Display& d : kDisplays) {
    TempDir dir;
    HarnessRun run = settled_title(dir, d, "150 press 50% 40%\n151 release 50% 40%\n", 152);
    EXPECT_EQ(run.frame(149)["mode"].num(), 0);
    EXPECT_EQ(run.frame(150)["mode"].num(), 1) << d.name;
  }
}

TEST(Title, TheSettingsButtonOpensTheSettingsOnceAndBackReturnsToTheTitle) {
  TempDir dir;
  HarnessRun run = settled_title(dir, kDisplays[0],
                                 "150 press {btn_settings}\n151 release {btn_settings}\n"
                                 "153 press {btn_settings}\n154 release {btn_settings}\n",
                                 400);
  const Json& open = run.frame(150);
  EXPECT_EQ(open["mode"].num(), 5);
  for (const char* type : {"obj_settings", "obj_credit", "obj_mute", "obj_lock", "obj_retore", "obj_policy",
                           "obj_support", "obj_alarm_2", "obj_back_setting"})
    EXPECT_EQ(count_of(run.frame(160), type), 1) << type;
  EXPECT_EQ(open["sounds"][0][0].str(), "sound_title_button");
  EXPECT_EQ(count_of(run.frame(399), "btn_settings"), 0);
  // BACK, once it has risen, brings the title back without a room restart.
  const Json& line = run.frame(399);
  const Json& back = button(line, "obj_back_setting");
  ASSERT_FALSE(back.is_null());
  TempDir dir2;
  const std::string pos = at(line, back["x"].num(), back["y"].num());
  HarnessRun again(dir2.path(), 540, 960, 420,
                   "150 press " + on(run.frame(149), "btn_settings") + "\n151 release " +
                       on(run.frame(149), "btn_settings") + "\n400 press " + pos + "\n401 release " + pos +
                       "\n");
  const Json& left = again.frame(401);
  EXPECT_EQ(left["mode"].num(), 0);
  EXPECT_EQ(left["rooms"].num(), 1);
  for (const char* type : {"btn_charater", "btn_settings", "obj_achieve"})
    EXPECT_EQ(count_of(left, type), 1) << type;
  for (const char* type : {"obj_settings", "obj_credit", "obj_alarm_2"})
    EXPECT_EQ(count_of(left, type), 0) << type;
}

// The names, in creation order, of the instances of a room that are of the types named.
std::vector<std::string> in_order(const engine::Room& room, const std::vector<std::string>& types) {
  std::vector<std::string> out;
  for (const engine::Instance* i : room.all()) {
    const std::string name(engine::TypeRegistry::get().info(i->type()).name);
    if (std::find(types.begin(), types.end(), name) != types.end()) out.push_back(name);
  }
  return out;
}

TEST(Title, TheSettingsButtonMakesThePanelFirstThenItsControlsInTheirOrder) {
  TempDir dir;
  zh_test::FrontWorld w(dir.path());
  w.frames(150);
  const auto* b = w.room().first<frontend::btn_settings>();
  ASSERT_NE(b, nullptr);
  w.press_room(b->x, b->y);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_settings);
  // The panel loads the settings map that the controls read as they are made.
  const std::vector<std::string> order = {"obj_settings", "obj_back_setting", "obj_credit",
                                          "obj_mute",     "obj_lock",         "obj_retore",
                                          "obj_policy",   "obj_support",      "obj_alarm_2"};
  EXPECT_EQ(in_order(w.room(), order), order);
}

// Leaving the picker with the choose button, or the settings with BACK, makes the title's
// missing pieces at the room's bottom edge, in the order each one makes them, and they
// rise from there.
TEST(Title, TheTitleComesBackFromTheRoomsBottomEdge) {
  struct Case {
    bool from_picker;
    std::vector<std::string> order;
  };
  const Case cases[] = {{true, {"btn_charater", "obj_achieve", "btn_settings", "obj_tut"}},
                        {false, {"obj_achieve", "btn_settings", "obj_tut", "btn_charater"}}};
  for (const Case& c : cases) {
    TempDir dir;
    zh_test::FrontWorld w(dir.path());
    w.frames(150);
    w.ctl().run.tut = false;  // the hint leaves in the picker and the settings, and comes back
    const engine::Instance* opener =
        c.from_picker ? static_cast<const engine::Instance*>(w.room().first<frontend::btn_charater>())
                      : w.room().first<frontend::btn_settings>();
    ASSERT_NE(opener, nullptr);
    w.tap_room(opener->x, opener->y);
    w.frames(120);
    ASSERT_EQ(w.room().count<frontend::btn_charater>(), 0) << "the title buttons did not leave";
    const engine::Instance* leaver =
        c.from_picker ? static_cast<const engine::Instance*>(w.room().first<frontend::btn_cha_pick>())
                      : w.room().first<frontend::obj_back_setting>();
    ASSERT_NE(leaver, nullptr);
    const int rooms = w.room().rooms_started();
    w.press_room(leaver->x, leaver->y);
    const frontend::ViewTerms v = frontend::view_terms(w.room());
    w.release_room(leaver->x, leaver->y);
    EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_title);
    EXPECT_EQ(w.room().rooms_started(), rooms) << "the room restarted";
    EXPECT_EQ(in_order(w.room(), c.order), c.order) << (c.from_picker ? "picker" : "settings");
    // Made at the room's bottom edge, each has taken one step of its rise in that frame.
    const double edge = w.room().height();
    struct Rise {
      const frontend::Button* b;
      double rest;
    };
    for (const Rise r : {Rise{w.room().first<frontend::btn_charater>(), v.B - 44},
                         Rise{w.room().first<frontend::btn_settings>(), v.B - 44},
                         Rise{w.room().first<frontend::obj_achieve>(), v.B - 120}}) {
      ASSERT_NE(r.b, nullptr);
      EXPECT_NEAR(r.b->y, edge + (r.rest - edge) / 10, 1e-6) << (c.from_picker ? "picker" : "settings");
    }
    // And they come to rest on their lines.
    w.frames(150);
    const frontend::ViewTerms rest = frontend::view_terms(w.room());
    EXPECT_NEAR(w.room().first<frontend::btn_charater>()->y, rest.B - 44, 0.01);
    EXPECT_NEAR(w.room().first<frontend::obj_achieve>()->y, rest.B - 120, 0.01);
  }
}

TEST(Title, AHeldAchievementsButtonBlocksTheStartAndTheJumpUntilAnyRelease) {
  for (const Display& d : kDisplays) {
    TempDir dir;
    HarnessRun run = settled_title(dir, d,
                                   "150 press {obj_achieve}\n"
                                   "155 press 50% 40%\n"  // a second touch while it is held
                                   "157 key-down space\n158 key-up space\n"
                                   "170 release 10% 10%\n"  // let go far from the button
                                   "180 press 50% 40%\n",
                                   182);
    EXPECT_EQ(run.frame(150)["front"]["achieve"].num(), 1) << d.name;
    EXPECT_TRUE(run.frame(150)["sounds"].arr().empty()) << "the achievements button is silent";
    EXPECT_TRUE(run.frame(150)["haptics"].arr().empty());
    for (long long f = 150; f < 170; ++f) {
      EXPECT_EQ(run.frame(f)["mode"].num(), 0) << d.name << " frame " << f;
      EXPECT_EQ(run.frame(f)["player"]["vsp"].num(), 0) << d.name << " frame " << f << ": the runner jumped";
    }
    EXPECT_EQ(run.frame(170)["front"]["achieve"].num(), 0) << d.name;
    EXPECT_EQ(run.frame(180)["mode"].num(), 1) << d.name;
  }
}

TEST(Title, TheAchievementsButtonSignsInAndShowsTheAchievements) {
  TempDir dir;
  zh_test::FrontWorld w(dir.path());
  w.frames(150);
  auto& service = w.fakes().achievements;
  service.set_logged_in(false);
  const frontend::obj_achieve* b = w.room().first<frontend::obj_achieve>();
  ASSERT_NE(b, nullptr);
  w.press_room(b->x, b->y);
  EXPECT_EQ(service.logins(), 1);
  EXPECT_EQ(service.achievement_screens(), 1);
  EXPECT_EQ(w.cam()->sign_in, 1);
  w.release_room(b->x, b->y);
  // Unavailable: no screen, and the hold still follows the touch.
  service.set_available(false);
  service.set_login_succeeds(false);
  service.set_logged_in(false);
  w.press_room(b->x, b->y);
  EXPECT_EQ(service.achievement_screens(), 1);
  EXPECT_TRUE(w.ctl().screen.achieve);
  EXPECT_EQ(w.cam()->sign_in, 0);
}

TEST(Title, AHoldWhoseReleaseNeverComesEndsWithTheTouch) {
  TempDir dir;
  zh_test::FrontWorld w(dir.path());
  w.frames(150);
  const frontend::obj_achieve* b = w.room().first<frontend::obj_achieve>();
  ASSERT_NE(b, nullptr);
  w.press_room(b->x, b->y);
  w.hold(5);
  EXPECT_TRUE(w.ctl().screen.achieve);
  w.frame();  // the pointer is up, no release was seen (the window lost the touch)
  EXPECT_FALSE(w.ctl().screen.achieve);
  EXPECT_EQ(b->pressed, 0);
  w.tap();
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_run) << "the next touch starts the run";
}

}  // namespace
