// The prize reel: what its list holds spin by spin, how it stops, what it pays, and the
// answers and taps that must not pay twice.

#include <gtest/gtest.h>

#include <map>

#include "tests/frontend/reel_world.h"

namespace zh_test {
namespace {

using frontend::kPiggyEntry;

// With no earlier spin and 300 coins, the reel takes its price as it starts, so the saved score
// reads 200. The win is written to the character file at once: the won id becomes 1 there, and the
// key c holds the same index as the reel's a and the camera's c.
TEST(PrizeReel, TheFirstSpinEverHoldsOnlyCharactersNeverTheFortuneCookieAndUnlocksOne) {
  for (std::uint64_t seed : {3u, 11u, 29u}) {
    // The arguments are locked characters, spins before, coins and seed; -1 leaves 39 characters
    // locked, which is why one piggy makes a list of 40 in the next test.
    ReelWorld d(-1, 0, 300, seed);
    d.w().frame();
    EXPECT_EQ(d.piggies(), 0);
    for (const std::string& id : d.reel().c_l) EXPECT_NE(id, "fortune");
    d.stop_reel();
    d.await_prize();
    const std::string won = d.reel().entry();
    EXPECT_NE(won, kPiggyEntry);
    for (const char* rare : {"nyan", "sock", "gamegirl1", "can", "tea", "norrit"}) EXPECT_NE(won, rare);
    EXPECT_EQ(d.w().characters().number_or(won, -1), 1) << won << " saved at once";
    EXPECT_EQ(d.w().characters().number_or("c", -1), d.reel().a);
    EXPECT_EQ(d.w().cam()->c, d.reel().a);
    EXPECT_EQ(d.w().settings().number_or("spin", -1), 1);
    EXPECT_DOUBLE_EQ(d.w().settings().number_or("score", -1), 200);
  }
}

TEST(PrizeReel, HoldsPiggiesByTheNumberOfSpinsBefore) {
  struct Case {
    int locked;
    int spins;
    int piggies;
    int entries;
  };
  // The list's length is locked characters plus piggies: 39 + 15 = 54, or 4 + 3 = 7. With 39
  // locked the piggies equal the spins before, up to 15. Few locked characters cut the number at
  // ten spins, to 3 with four locked and to none with one, while four locked at five spins still
  // get all 5.
  for (const Case c : {Case{-1, 1, 1, 40}, Case{-1, 9, 9, 48}, Case{-1, 15, 15, 54}, Case{-1, 40, 15, 54},
                       Case{4, 10, 3, 7}, Case{4, 5, 5, 9}, Case{1, 10, 0, 1}}) {
    ReelWorld d(c.locked, c.spins);
    d.w().frame();
    EXPECT_EQ(d.piggies(), c.piggies) << c.locked << " locked, " << c.spins << " spins";
    EXPECT_EQ(d.reel().c_l.size(), static_cast<std::size_t>(c.entries)) << c.locked << " locked, " << c.spins;
    EXPECT_EQ(d.w().settings().number_or("spin", -1), c.spins + 1);
  }
  // Thirty characters and three piggies: the piggies stand at 0, 10 and 21.
  ReelWorld d(30, 3);
  d.w().frame();
  ASSERT_EQ(d.reel().c_l.size(), 33u);
  // The spacing is uneven: 9 characters lie between the first two piggies, 10 between the next two
  // and 11 after the last, 30 in all.
  for (std::size_t i = 0; i < 33; ++i)
    EXPECT_EQ(d.reel().c_l[i] == kPiggyEntry, i == 0 || i == 10 || i == 21) << i;
}

TEST(PrizeReel, StopsAfterEightSlowedStepsThenHoldsThirtyFrames) {
  ReelWorld d;
  d.stop_reel();
  std::vector<int> tick_frames;
  int f = 0;
  // Ends with the frame that turns h non-zero; kMaxWait bounds the wait if the reel does not stop.
  // The increment still runs after that last frame, so the prize frame is f - 1.
  for (; f < ReelWorld::kMaxWait && d.reel().h == 0; ++f) {
    // Clearing the log before each frame ties a tick to the frame that played it and keeps earlier
    // ticks from being counted again.
    d.audio().clear_log();
    d.w().frame();
    for (const auto& p : d.audio().log())
      if (p.name == "snd_ui_tick") tick_frames.push_back(f);
  }
  ASSERT_EQ(tick_frames.size(), 8u);
  std::vector<int> gaps;
  for (std::size_t i = 1; i < tick_frames.size(); ++i) gaps.push_back(tick_frames[i] - tick_frames[i - 1]);
  EXPECT_EQ(gaps, (std::vector<int>{19, 21, 21, 21, 21, 21, 21}));
  EXPECT_LE(tick_frames[0], 5) << "the first slowed step comes at the regular cadence";
  EXPECT_EQ(f - 1 - tick_frames.back(), 31) << "thirty frames of hold, the prize at the next";
}

TEST(PrizeReel, PigsPourTheirWholeAmountInFourPoursAndAFifth) {
  struct Case {
    int amount;
    std::vector<int> pours;
  };
  for (const Case& c : {Case{20, {5, 5, 5, 5, 0}}, Case{30, {8, 8, 8, 6, 0}}, Case{70, {18, 18, 18, 16, 0}},
                        Case{100, {25, 25, 25, 25, 0}}, Case{103, {26, 26, 26, 25, 0}},
                        Case{57, {14, 14, 14, 14, 1}}, Case{10, {3, 3, 3, 1, 0}}}) {
    // The share is a quarter of the amount, rounded to the nearest coin with halves up: 30 / 4 =
    // 7.5 gives 8, 57 / 4 = 14.25 gives 14. Rounding up leaves a short fourth pour (30 - 24 = 6),
    // rounding down leaves a coin for the fifth (57 - 56 = 1).
    const int minus = frontend::pour_share(c.amount);
    int left = c.amount;
    std::vector<int> got;
    for (int i = 0; i < frontend::kPigShakes; ++i) {
      const frontend::Pour p = frontend::next_pour(left, minus);
      // A pour sounds when a full share is still there to take. The 6 coins that end a pig of 30
      // and the last coin of 57 go in silently.
      EXPECT_EQ(p.sound, i < 4 && p.coins == minus && left - minus >= 0) << c.amount;
      got.push_back(p.coins);
      left -= p.coins;
    }
    EXPECT_EQ(got, c.pours) << c.amount;
    EXPECT_EQ(left, 0) << c.amount;
  }
}

// Plays spins until one gives a piggy prize; the seed fixes which.
bool spin_to_piggy(ReelWorld& d) {
  // Twelve spins are the limit, so a seed without a piggy returns false rather than looping on. On
  // true the reel is left holding the pig, not yet poured, for the caller to go on from.
  for (int spin = 0; spin < 12; ++spin) {
    d.stop_reel();
    d.await_prize();
    if (d.reel().pig == 1) return true;
    d.room().set_score(1000);
    d.w().frame();
    frontend::obj_win_again* again = d.room().first<frontend::obj_win_again>();
    if (!again) return false;
    for (int f = 0; f < ReelWorld::kMaxWait && again->c == 0; ++f) d.w().frame();
    d.tap(*again);
  }
  return false;
}

TEST(PrizeReel, APiggyPrizeIsPouredIntoTheCoinsAndSavedBeforeSpinAgainWakes) {
  ReelWorld d(-1, 6);
  ASSERT_TRUE(spin_to_piggy(d));
  frontend::obj_spin2win& reel = d.reel();
  const int amount = reel.amount;
  EXPECT_EQ(reel.flip, 0);
  frontend::obj_win_again* again = d.room().first<frontend::obj_win_again>();
  ASSERT_NE(again, nullptr);
  d.w().frame();
  EXPECT_EQ(again->dis, 1) << "disabled until the pig has poured";
  // A video answer while the pig waits or pours starts no respin.
  d.room().post_async(services::video_completed_answer("coins", 20));
  d.w().frame();
  EXPECT_EQ(d.room().count<frontend::obj_stop>(), 0);
  // Read after the video answer has been handled, so that whatever the answer does to the score
  // stays out of the pour's sum.
  const double before = d.room().score();
  d.pour_pig();
  EXPECT_DOUBLE_EQ(d.room().score(), before + amount);
  EXPECT_DOUBLE_EQ(d.w().settings().number_or("score", -1), before + amount);
  EXPECT_EQ(reel.flip, 2);
  EXPECT_EQ(reel.pig, 0);
  d.w().frame();
  EXPECT_EQ(again->dis, 0);
  EXPECT_FALSE(d.room().first<frontend::obj_new_cha>()->flip_face());
}

TEST(PrizeReel, SpinAgainTakesOneHundredOnceAndAVideoAnswerRespinsFreeOnlyWhileAResultIsHeld) {
  ReelWorld d(-1, 0, 300);
  // A video answer mid-spin changes nothing here.
  d.room().post_async(services::video_completed_answer("coins", 20));
  d.w().frame();
  EXPECT_EQ(d.room().count<frontend::obj_stop>(), 1);
  d.stop_reel();
  d.await_prize();
  ASSERT_EQ(d.reel().pig, 0) << "the first spin ever wins a character";
  EXPECT_NE(d.reel().Sname, engine::kNoParticles);
  frontend::obj_win_again* again = d.room().first<frontend::obj_win_again>();
  ASSERT_NE(again, nullptr);
  for (int f = 0; f < ReelWorld::kMaxWait && again->c == 0; ++f) d.w().frame();
  // Read just before the two taps, so the check below sees the price of one respin and not the
  // coins moved earlier.
  const double coins = d.room().score();
  d.tap(*again);
  d.tap(*again);
  EXPECT_DOUBLE_EQ(d.room().score(), coins - 100) << "a second tap while the stop is out buys nothing";
  EXPECT_DOUBLE_EQ(d.w().settings().number_or("score", -1), coins - 100);
  EXPECT_EQ(d.reel().Sname, engine::kNoParticles) << "the confetti went with the respin";
  EXPECT_FALSE(d.room().particles().system_exists(d.reel().Sname));
  d.stop_reel();
  d.await_prize();
  // Two answers in one frame: one free respin; the controller paid this room's video
  // coins already, for the answer that came mid-spin.
  const double now_coins = d.room().score();
  d.room().post_async(services::video_completed_answer("coins", 20));
  d.room().post_async(services::video_completed_answer("coins", 20));
  d.w().frame();
  EXPECT_EQ(d.room().count<frontend::obj_stop>(), 1);
  EXPECT_EQ(d.reel().r + d.reel().p, 0) << "the respin has started";
  EXPECT_DOUBLE_EQ(d.room().score(), now_coins);
}

// The achievement posts of a character win with `owned` characters (the default included)
// before it.
std::map<std::string, double> posts_after_a_win(int owned) {
  ReelWorld d(40 - owned, 0);
  d.w().fakes().achievements.set_available(true);
  // Empties the call log, so that what setting up the world has called is not taken for a post of
  // this win.
  d.w().fakes().services.calls->take();
  d.stop_reel();
  d.await_prize();
  std::map<std::string, double> posts;
  for (const services::Call& c : d.w().fakes().services.calls->take())
    if (c.name == "post_achievement") posts[c.args[0].text()] = c.args[1].number_or(-1);
  return posts;
}

TEST(PrizeReel, CharacterWinsPostTheCollectionAchievementsByCount) {
  // The percentage is the count before the win over the goal: 10 of 20 is 50, 11 of 20 is 55. The
  // win that reaches 100 posts it and later wins leave that achievement out, so at 11 Char10 is
  // gone and at 31 nothing is posted.
  const auto tenth = posts_after_a_win(10);
  EXPECT_DOUBLE_EQ(tenth.at("Char10"), 100);
  EXPECT_DOUBLE_EQ(tenth.at("Char20"), 50);
  EXPECT_NEAR(tenth.at("Char30"), 100.0 / 3, 1e-9);
  const auto eleventh = posts_after_a_win(11);
  EXPECT_EQ(eleventh.count("Char10"), 0u);
  EXPECT_DOUBLE_EQ(eleventh.at("Char20"), 55);
  EXPECT_EQ(posts_after_a_win(31).size(), 0u);
}

TEST(PrizeReel, ChooseStartsTheNextRoomOnTheTitleWithTheWonCharacter) {
  ReelWorld d;
  d.stop_reel();
  d.await_prize();
  const int won = d.reel().a;
  frontend::obj_new_cha* centre = d.room().first<frontend::obj_new_cha>();
  ASSERT_NE(centre, nullptr);
  for (int f = 0; f < ReelWorld::kMaxWait && centre->c == 0; ++f) d.w().frame();
  const int rooms = d.room().rooms_started();
  d.tap(*centre);
  d.w().frame();
  EXPECT_EQ(d.room().rooms_started(), rooms + 1);
  EXPECT_EQ(d.ctl().screen.game_mode, runner::mode_title);
  EXPECT_EQ(d.ctl().chars.selected, won);
  EXPECT_EQ(d.room().particles().system_count(), 0) << "no confetti left behind";
}

TEST(PrizeReel, EveryCoinChangeIsOnDiskTheFrameItHappens) {
  // Fifteen spins before put 15 piggies among 54 entries. The reel's own price and six respins
  // come to 700, so 1000 coins last through the loop.
  ReelWorld d(-1, 15, 1000, 1);
  auto on_disk = [&] { return d.w().settings().number_or("score", -1); };
  EXPECT_DOUBLE_EQ(on_disk(), d.room().score());
  int poured = 0;
  for (int spin = 0; spin < 6; ++spin) {
    d.stop_reel();
    for (int f = 0; f < ReelWorld::kMaxWait && !d.reel().holding_result(); ++f) {
      d.w().frame();
      ASSERT_DOUBLE_EQ(on_disk(), d.room().score()) << "spin " << spin << ", frame " << f;
    }
    if (d.reel().pig == 1) {
      ++poured;
      frontend::obj_new_cha* centre = d.room().first<frontend::obj_new_cha>();
      for (int f = 0; f < ReelWorld::kMaxWait && centre->c == 0; ++f) d.w().frame();
      d.tap(*centre);
      for (int f = 0; f < ReelWorld::kMaxWait && d.room().count<frontend::obj_pig_slot>() > 0; ++f) {
        d.w().frame();
        ASSERT_DOUBLE_EQ(on_disk(), d.room().score()) << "pouring, frame " << f;
      }
    }
    frontend::obj_win_again* again = d.room().first<frontend::obj_win_again>();
    for (int f = 0; f < ReelWorld::kMaxWait && (again->c == 0 || again->dis == 1); ++f) d.w().frame();
    if (again->dis == 1) break;
    d.tap(*again);
    EXPECT_DOUBLE_EQ(on_disk(), d.room().score()) << "the respin's price";
  }
  // Without this check the test could pass on character wins alone, with the pouring loop above
  // not entered once.
  EXPECT_GT(poured, 0) << "the seed gives a piggy among the spins";
}

}  // namespace
}  // namespace zh_test
