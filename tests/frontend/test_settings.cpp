// The settings screen: SOUND, LOCK and ALARM acting at once and reaching the file only with
// BACK, RESTORE with its question, the web links, and leaving with the credits open.
#include <gtest/gtest.h>

#include "frontend/reminders/reminders.h"
#include "frontend/title/btn_charater.h"
#include "runner/obj_cam.h"
#include "runner/save_files.h"
#include "settings_world.h"

namespace {

using zh_test::SettingsWorld;
using zh_test::TempDir;
using namespace frontend;

TEST(Settings, SoundActsAtThePressAndIsSavedOnlyByBack) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.open_settings();
  ASSERT_EQ(w.audio().master_gain(), 1);
  w.take_sounds();
  w.take_haptics();
  w.press_on<obj_mute>();
  // The gain drops in the press's own frame: the click of this press is already silent.
  EXPECT_EQ(w.audio().master_gain(), 0);
  EXPECT_EQ(w.the<obj_mute>().image_index, 0);
  EXPECT_EQ(w.take_haptics(), std::vector<int>{2});
  w.release_room(w.the<obj_mute>().x, w.the<obj_mute>().y);
  w.frames(5);
  EXPECT_EQ(w.settings().number_or("audio", -1), 1) << "the file keeps the old value until BACK";
  w.back();
  EXPECT_EQ(w.settings().number_or("audio", -1), 0);
  EXPECT_EQ(w.audio().master_gain(), 0);

  // The next launch starts muted, and SOUND shows it off.
  SettingsWorld again(dir.path());
  EXPECT_EQ(again.audio().master_gain(), 0);
  again.open_settings();
  EXPECT_EQ(again.the<obj_mute>().p, 0);
}

// LOCK keeps the orientation shown when it is pressed; pressed again it frees it.
TEST(Settings, LockHoldsTheOrientationShownAndBackSavesIt) {
  struct Case {
    int w, h;
    int locked;
  };
  for (const Case c : {Case{540, 960, 1}, Case{960, 540, 2}}) {
    TempDir dir;
    SettingsWorld w(dir.path(), zh_test::on_display(c.w, c.h));
    w.open_settings();
    w.tap_on<obj_lock>();
    EXPECT_EQ(w.ctl().display.lock, c.locked) << c.w;
    EXPECT_TRUE(w.fakes().platform.orientation_locked());
    EXPECT_EQ(w.the<obj_lock>().p, 1);
    w.back();
    EXPECT_EQ(w.settings().number_or("lock", -1), c.locked) << c.w;

    w.open_settings();
    EXPECT_EQ(w.the<obj_lock>().p, 1) << "the control shows the saved lock";
    w.tap_on<obj_lock>();
    EXPECT_EQ(w.ctl().display.lock, 0);
    EXPECT_FALSE(w.fakes().platform.orientation_locked());
    w.back();
    EXPECT_EQ(w.settings().number_or("lock", -1), 0) << c.w;
  }
}

TEST(Settings, AlarmSwitchesTheRemindersAtOnceAndKeepsOtherNotifications) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.open_settings();
  auto& n = w.fakes().notifications;
  const int other = n.schedule(zh_test::kTestNow + 2, "Other", "not a reminder", "daily");
  const double pay = w.cam()->pay_time;

  w.tap_on<obj_alarm_2>();
  w.frame();
  EXPECT_EQ(w.the<obj_alarm_2>().alarm_set, 0);
  ASSERT_EQ(n.scheduled().size(), 1u);
  EXPECT_EQ(n.scheduled()[0].id, other);

  w.tap_on<obj_alarm_2>();
  w.frame();
  const auto s = n.scheduled();
  ASSERT_EQ(s.size(), 3u);
  // The pay time has passed on a first start: the first reminder is dated in the past all
  // the same, the second 23 hours after the pay time.
  EXPECT_EQ(s[1].date, pay);
  EXPECT_NEAR(s[2].date, pay + 23.0 / 24.0, 1e-9);
  for (int i : {1, 2}) {
    EXPECT_EQ(s[i].title, "Piggy Bank!");
    EXPECT_EQ(s[i].data_tag, "piggybank");
  }
  EXPECT_EQ(s[1].text, "You have 24 hours to Claim your Piggy Bank!");
  EXPECT_EQ(s[2].text, "You have 1 hour left to claim your Piggy Bank! Hurry!");

  // Switched off and left without BACK: the reminders are gone, the file still says on.
  w.tap_on<obj_alarm_2>();
  w.frame();
  EXPECT_EQ(n.scheduled().size(), 1u);
  EXPECT_EQ(w.settings().number_or("alarm", -1), 1);
  w.back();
  EXPECT_EQ(w.settings().number_or("alarm", -1), 0);
}

TEST(Settings, RestoreAnsweredNoChangesNothing) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.open_settings();
  w.tap_on<obj_mute>();  // an unsaved change stays as it is too
  const auto before = w.settings();
  const auto chars = w.characters();
  w.fakes().notifications.schedule(zh_test::kTestNow + 1, "Piggy Bank!", "x", "piggybank");
  w.tap_on<obj_retore>();
  w.frames(3);
  ASSERT_EQ(w.fakes().dialog.asked().size(), 1u);
  EXPECT_EQ(w.fakes().dialog.asked()[0].question,
            "Game will be restored. Are you sure you want to continue?");
  EXPECT_EQ(w.settings(), before);
  EXPECT_EQ(w.characters(), chars);
  EXPECT_EQ(w.fakes().notifications.scheduled().size(), 1u);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_settings);
  EXPECT_EQ(w.audio().master_gain(), 0);
}

TEST(Settings, RestoreAnsweredYesStartsTheGameAsOnItsFirstStart) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.frames(10);
  // Progress worth losing: coins, a best, a second character, the tutorial done.
  auto s = w.settings();
  s.set("score", 500);
  s.set("hi", 321);
  s.set("tut", 0);
  s.set("pt", zh_test::kTestNow + 0.25);
  runner::save::store(w.host().saves, dir.path() / "settingdata.dat", s);
  auto c = w.characters();
  c.set("donut", 1);
  runner::save::store(w.host().saves, dir.path() / "chardata.dat", c);
  ASSERT_TRUE(w.host().saves.flush());
  SettingsWorld g(dir.path());
  g.open_settings();
  ASSERT_EQ(g.settings().number_or("score", 0), 500);
  g.tap_on<obj_mute>();
  g.tap_on<obj_lock>();
  g.fakes().notifications.schedule(zh_test::kTestNow + 1, "Piggy Bank!", "x", "piggybank");
  g.fakes().notifications.schedule(zh_test::kTestNow + 1, "Other", "y", "other");
  g.fakes().dialog.script_answer(true);
  g.tap_on<obj_retore>();
  g.frames(3);

  EXPECT_EQ(g.host().road, runner::Game::Road::first_start);
  EXPECT_EQ(g.ctl().screen.game_mode, runner::mode_title);
  EXPECT_EQ(g.room().score(), 0);
  EXPECT_TRUE(g.ctl().run.tut);
  EXPECT_EQ(g.ctl().run.hi_score, 0);
  ASSERT_NE(g.cam(), nullptr);
  EXPECT_LE(g.cam()->pay_time, g.room().clock().now()) << "a piggy bank is ready";
  const auto fresh = g.characters();
  int owned = 0;
  for (const auto& [key, value] : fresh.items())
    if (key != "c" && value.number_or(0) == 1) ++owned;
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(fresh.number_or("donut", -1), 0);
  EXPECT_EQ(g.settings().number_or("score", -1), 0);
  // The reminders went; other notifications stay. The fresh game is heard and free to turn.
  ASSERT_EQ(g.fakes().notifications.scheduled().size(), 1u);
  EXPECT_EQ(g.fakes().notifications.scheduled()[0].data_tag, "other");
  EXPECT_EQ(g.audio().master_gain(), 1);
  EXPECT_FALSE(g.fakes().platform.orientation_locked());
  EXPECT_EQ(g.room().count<obj_settings>(), 0);
}

TEST(Settings, TheWebLinksOpenTheirPagesAndTheirHitAreasGrowWithTheText) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.open_settings();
  const obj_policy& policy = w.the<obj_policy>();
  const obj_support& support = w.the<obj_support>();
  EXPECT_GT(policy.text_width(), support.text_width());
  EXPECT_EQ(policy.image_xscale, policy.text_width() * kLinkHitPerWidth);
  // Both stand in their corners, 30 px above the view's bottom.
  const auto v = frontend::view_terms(w.room());
  EXPECT_EQ(policy.y, v.H - 30);
  EXPECT_EQ(policy.x, v.L + policy.text_width() / 2 + 20);
  EXPECT_EQ(support.x, v.L + v.W - support.text_width() / 2 - 20);

  // A press near the end of the long text still hits.
  w.press_room(policy.x + policy.text_width() * 0.45, policy.y);
  EXPECT_EQ(w.the<obj_policy>().p, 2);
  w.release_room(w.the<obj_policy>().x, w.the<obj_policy>().y);
  EXPECT_EQ(w.the<obj_policy>().p, 0);
  w.tap_on<obj_support>();
  EXPECT_EQ(w.fakes().links.opened(), (std::vector<std::string>{"https://example.com/zorbel-hop/privacy",
                                                                "https://example.com/zorbel-hop/support"}));
}

// BACK pressed twice quickly: the first closes the credits, the second leaves while the page
// is still sliding out; nothing of the settings stays on the title.
TEST(Settings, BackTwiceQuicklyLeavesNoLinkButtonOnTheTitle) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.open_settings();
  w.tap_on<obj_credit>();
  EXPECT_TRUE(w.ctl().screen.credits);
  EXPECT_EQ(w.room().count<obj_policy>(), 0);
  w.frames(100);
  w.back();
  w.frames(2);
  w.back();
  w.frames(5);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_title);
  for (int i = 0; i < 200 && w.room().count<obj_back_setting>() > 0; ++i) w.frame();
  w.frames(200);
  EXPECT_EQ(w.room().count<obj_credits_text>(), 0);
  EXPECT_EQ(w.room().count<obj_t_vindo>() + w.room().count<obj_t_gulm>(), 0);
  EXPECT_EQ(w.room().count<obj_policy>() + w.room().count<obj_support>(), 0);
  EXPECT_EQ(w.room().count<btn_charater>(), 1);
}

// CREDITS then BACK: the panel comes back, and the link buttons too once the page is gone.
TEST(Settings, ClosingTheCreditsBringsBackThePanelAndTheLinks) {
  TempDir dir;
  SettingsWorld w(dir.path());
  w.open_settings();
  const double panel_y = w.the<obj_settings>().y;
  w.tap_on<obj_credit>();
  w.frames(120);
  EXPECT_LT(w.the<obj_settings>().y, 0) << "the panel slides up out of sight";
  w.back();
  int frames = 0;
  while (w.room().count<obj_credits_text>() > 0 && frames < 300) {
    w.frame();
    ++frames;
  }
  ASSERT_LT(frames, 300);
  EXPECT_EQ(w.room().count<obj_policy>(), 1);
  EXPECT_EQ(w.room().count<obj_support>(), 1);
  w.frames(120);
  EXPECT_NEAR(w.the<obj_settings>().y, panel_y, 1);
  EXPECT_EQ(w.ctl().screen.game_mode, runner::mode_settings);
}

}  // namespace
