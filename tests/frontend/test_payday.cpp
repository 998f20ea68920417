// The piggy-bank payday: the schedule each claim sets, the streak of five days, the pig's
// pours, and the taps and kills that must neither pay twice nor skip a day.

#include <gtest/gtest.h>

#include "frontend/overlay/obj_update.h"
#include "frontend/payday/obj_payday.h"
#include "frontend/payday/payday_buttons.h"
#include "tests/frontend/results_world.h"

namespace zh_test {
namespace {

// Upper limit in frames for each wait, so a state that is never reached fails a check and does not
// hang the test.
constexpr int kMaxWait = 2000;
// Times are counted in days, and a day has 1440 minutes.
constexpr double kMinute = 1.0 / 1440;
constexpr double kHour = 1.0 / 24;

// Brings the game through the results screen to an open payday, with the piggy bank picked as the
// reward and tapped. Each test starts from there and makes its own presses.
class PaydayWorld : public ResultsWorld {
 public:
  // The settings file holds this "pay" and day index; the piggy bank is due with `amount`.
  explicit PaydayWorld(int pay = 0, int day = 0, int amount = 100) {
    // The settings are written before the results are reached, while the day and amount held by
    // the camera object are set after that and before the offer is chosen. The other saved keys
    // are kept, as the loaded map is changed and stored back.
    runner::Game& host = w().host();
    engine::ds::Map sett = runner::save::load_settings(host.game_file, room().clock().now(), room().rng());
    sett.set("pay", pay);
    sett.set("dn", day);
    runner::save::store(host.saves, host.game_file, sett);
    to_results();
    w().cam()->pay_dn = day;
    w().cam()->pay_amount = amount;
    // A hundredth of a day in the past, about 14 minutes, so the payment is already due.
    choose({.coins = 10, .pay_in_days = -0.01});
    // EXPECT and not ASSERT, because a fatal check returns from its function and cannot be used in
    // a constructor.
    EXPECT_EQ(win().m, frontend::offer_piggy_bank);
    tap(win());
  }
  // Dereferences without a check, so it needs the payday screen to be open. The two getters below
  // return pointers, as the flip button and the pig can be absent.
  frontend::obj_payday& screen() { return *room().first<frontend::obj_payday>(); }
  frontend::obj_flip* flip() { return room().first<frontend::obj_flip>(); }
  frontend::obj_pig* pig() { return room().first<frontend::obj_pig>(); }
  void press_anywhere() {
    engine::FrameInput in;
    in.pointer_pressed = in.pointer_held = true;
    w().frame(in);
    engine::FrameInput up;
    up.pointer_released = true;
    w().frame(up);
  }
  // Waits until the flip button is there with c at 1, the state from which a press counts. A
  // failed ASSERT leaves only this helper, not the calling test.
  void await_flip() {
    for (int f = 0; f < kMaxWait && !(flip() && flip()->c == 1); ++f) w().frame();
    ASSERT_TRUE(flip() && flip()->c == 1);
  }
  void await_claim() {
    for (int f = 0; f < kMaxWait && screen().set == 0; ++f) w().frame();
    ASSERT_EQ(screen().set, 1);
  }
};

TEST(Payday, EachClaimSchedulesTheNextByThePayStep) {
  struct Case {
    int pay;
    double pay_in;
    double deadline_in;
    int next;
  };
  // The deadline is the pay time plus a window of one hour for step 0 and one day for steps 1 to
  // 3. Step 3 repeats itself, and 9, outside the known steps, is handled like 0.
  for (const Case c : {Case{0, 3 * kMinute, kHour + 3 * kMinute, 1}, Case{1, 6 * kMinute, 1 + 6 * kMinute, 2},
                       Case{2, 3 * kHour, 1 + 3 * kHour, 3}, Case{3, 6 * kHour, 1 + 6 * kHour, 3},
                       Case{9, 3 * kMinute, kHour + 3 * kMinute, 1}}) {
    PaydayWorld d(c.pay, 1);
    d.await_flip();
    d.press_anywhere();
    d.await_claim();
    const double now = d.room().clock().now();
    const engine::ds::Map sett = d.w().settings();
    // The tolerance of 1e-6 day is about 0.09 seconds, which allows for the clock being read here
    // after the claim.
    EXPECT_NEAR(sett.number_or("pt", 0), now + c.pay_in, 1e-6) << c.pay;
    EXPECT_NEAR(sett.number_or("pd", 0), now + c.deadline_in, 1e-6) << c.pay;
    EXPECT_EQ(sett.number_or("pay", -1), c.next) << c.pay;
    EXPECT_EQ(sett.number_or("dn", -1), 2) << "the streak moves on a day";
    EXPECT_DOUBLE_EQ(d.w().cam()->pay_time, sett.number_or("pt", 0));
    EXPECT_DOUBLE_EQ(d.w().cam()->pay_date, sett.number_or("pd", 0));
  }
}

TEST(Payday, TheFifthDayStartsANewStreakWhileTheRowStillShowsTheOldAmounts) {
  PaydayWorld d(3, 4, 160);
  // A copy taken before the claim, to compare with the row afterwards.
  const std::array<int, 5> shown = d.screen().pay_ds;
  d.await_flip();
  d.press_anywhere();
  d.await_claim();
  const engine::ds::Map sett = d.w().settings();
  // Days count from 0, so 4 is the fifth, and the claim wraps it to 0 where other days go up by
  // one.
  EXPECT_EQ(sett.number_or("dn", -1), 0);
  EXPECT_EQ(d.w().cam()->pay_dn, 0);
  const auto fresh = runner::save::read_amounts(sett);
  ASSERT_TRUE(fresh.has_value());
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_GE((*fresh)[i], frontend::kNewStreakRanges[i][0]) << i;
    EXPECT_LE((*fresh)[i], frontend::kNewStreakRanges[i][1]) << i;
  }
  EXPECT_EQ(d.screen().pay_ds, shown);
}

TEST(Payday, ThePigPoursItsAmountOnlyAfterTheFlipHasRisenAndTheClaimSavesItOnce) {
  PaydayWorld d(0, 0, 100);
  const double coins = d.room().score();
  const engine::ds::Map before = d.w().settings();
  // A press before the flip button has arrived does nothing.
  d.press_anywhere();
  EXPECT_EQ(d.pig()->a, 0);
  d.await_flip();
  d.press_anywhere();
  EXPECT_EQ(d.pig()->a, 1);
  // The pig is already pouring, so these further presses must not add to the amount.
  d.press_anywhere();
  d.press_anywhere();
  // Until the pig is empty nothing is saved: a game left now finds the same piggy bank.
  for (int f = 0; f < kMaxWait && d.pig() && d.pig()->a != 2; ++f) {
    d.w().frame();
    // The two fallbacks differ on purpose: a key missing from both maps gives -1 against -2 and
    // fails. The check also runs after the frame in which a becomes 2, so the save comes later
    // than that.
    EXPECT_DOUBLE_EQ(d.w().settings().number_or("score", -1), before.number_or("score", -2));
    EXPECT_DOUBLE_EQ(d.w().settings().number_or("pt", -1), before.number_or("pt", -2));
  }
  ASSERT_NE(d.pig(), nullptr);
  // The 100 coins leave in four pours of 25, and the closing 0 marks the empty pig.
  EXPECT_EQ(d.pig()->pours, (std::vector<int>{25, 25, 25, 25, 0}));
  EXPECT_EQ(d.pig()->p_a, 0);
  d.await_claim();
  EXPECT_DOUBLE_EQ(d.room().score(), coins + 100);
  EXPECT_DOUBLE_EQ(d.w().settings().number_or("score", -1), coins + 100);
  EXPECT_EQ(d.room().count<frontend::obj_continue>(), 1);
  EXPECT_EQ(d.room().count<frontend::obj_share_piggy>(), 1);
  const double pt = d.w().settings().number_or("pt", 0);
  d.w().frames(120);
  EXPECT_DOUBLE_EQ(d.w().settings().number_or("pt", 0), pt) << "claimed once";
  EXPECT_EQ(d.room().count<frontend::obj_continue>(), 1);
}

TEST(Payday, TheToastHearsTheWholeAmountOnceAndAPassedDeadlineStillContinuesTheStreak) {
  PaydayWorld d(1, 2, 125);
  std::vector<double> told;
  auto& hook = d.w().host().front_end.toast_added;
  // The capture copies the former handler before the assignment replaces it, so the new one passes
  // the call on and does not call itself.
  hook = [&told, old = hook](engine::Room& room, double amount) {
    told.push_back(amount);
    if (old) old(room, amount);
  };
  // The deadline passes while this room runs: it counts only at the next room start.
  d.w().cam()->pay_date = d.room().clock().now() - 1;
  d.await_flip();
  d.press_anywhere();
  d.await_claim();
  d.w().frames(60);
  // One call with 125, not one for each pour.
  EXPECT_EQ(told, (std::vector<double>{125}));
  EXPECT_EQ(d.w().settings().number_or("dn", -1), 3);
}

TEST(Payday, ADoubleTapOnTheRewardOpensOnePayday) {
  PaydayWorld d;
  // The constructor has already tapped the reward once; this is the second tap at the same place.
  d.tap_room(d.win().x, d.win().y);
  d.w().frames(3);
  EXPECT_EQ(d.room().count<frontend::obj_payday>(), 1);
  EXPECT_EQ(d.room().count<frontend::obj_pig>(), 1);
  EXPECT_EQ(d.room().count<frontend::obj_flip>(), 1);
}

TEST(Payday, AClockFarAheadOrBehindGivesASaneSchedule) {
  for (const double jump : {-400.0, 0.0, 3000.0}) {
    PaydayWorld d(2, 1);
    // The jump is in days and comes when the payday is already open, so the claim has to reckon
    // from the clock as it then stands. The 0 row is the plain case to compare with.
    d.room().clock().set(d.room().clock().now() + jump);
    d.await_flip();
    d.press_anywhere();
    d.await_claim();
    const double now = d.room().clock().now();
    const engine::ds::Map sett = d.w().settings();
    EXPECT_NEAR(sett.number_or("pt", 0) - now, 3 * kHour, 1e-6) << jump;
    // Step 2 pays again in three hours, so the text must be the same whichever way the clock went.
    EXPECT_EQ(frontend::countdown_text(now, d.w().cam()->pay_time), "=3H 0M") << jump;
  }
}

}  // namespace
}  // namespace zh_test
