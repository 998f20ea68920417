// The results screen: the row that the death builds, the ribbon on a best or a tie, the
// reward button's offer rule, its labels and chime, and what each offer does on release.

#include <gtest/gtest.h>

#include <set>

#include "frontend/payday/obj_payday.h"
#include "frontend/reel/obj_spin2win.h"
#include "frontend/results/obj_slice.h"
#include "runner/death/obj_forture.h"
#include "tests/frontend/results_world.h"

namespace zh_test {
namespace {

using frontend::obj_win;

// One frame after the death the five parts must exist; their places are checked 90 frames later,
// when the slide has settled. The four buttons stand 106 apart around the view's centre: -159,
// -53, 53 and 159.
TEST(ResultsScreen, TheLandingBodyBuildsTheWholeRowInOneFrameAndItSettlesAtItsSlots) {
  ResultsWorld d;
  d.run(20);
  d.die();
  d.w().frame();
  for (const char* type : {"btn_retry", "obj_slice", "obj_highscore", "obj_share", "obj_win"})
    EXPECT_EQ(d.count(type), 1) << type;
  d.w().frames(90);
  const frontend::ViewTerms v = frontend::view_terms(d.room());
  const std::pair<const char*, double> slots[] = {
      {"obj_share", -159}, {"obj_highscore", -53}, {"btn_retry", 53}, {"obj_win", 159}};
  for (const auto& [type, dx] : slots) {
    const engine::Instance* b = d.first(type);
    ASSERT_NE(b, nullptr) << type;
    EXPECT_NEAR(b->x, v.CX + dx, 1e-3) << type;
    EXPECT_NEAR(b->y, v.B - 144, 1) << type << " at " << b->y << " of " << v.B;
  }
}

TEST(ResultsScreen, TheRibbonShowsOnANewBestAndOnATieButNotBelowTheBest) {
  struct Case {
    double best;
    int m;
  };
  // m is 1 with the ribbon and 2 without it. Against a best of 0 the run is a new best; 100000 is
  // far beyond what it reaches.
  for (const Case c : {Case{0, 1}, Case{100000, 2}}) {
    ResultsWorld d;
    d.set_best(c.best);
    d.to_results(5);
    const auto* slice = d.room().first<frontend::obj_slice>();
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->m, c.m) << "best " << c.best;
  }
  // A run that ties the saved best exactly.
  ResultsWorld d;
  d.run(200);
  const double metres = d.ctl().run.distance;
  ASSERT_GT(metres, 0);
  // The best is set to the distance just read, with no frame run in between, so the death compares
  // two equal numbers. The check for more than 0 keeps this from being a tie at nothing.
  d.set_best(metres);
  d.die();
  d.w().frames(5);
  EXPECT_EQ(d.room().first<frontend::obj_slice>()->m, 1);
}

TEST(RewardOffer, FollowsTheOfferTable) {
  using O = ResultsWorld::Offer;
  struct Case {
    const char* what;
    O offer;
    int m;
  };
  // Rows come in pairs around a limit: a last score of 100 gives the spin and 101 the video, five
  // passes give the video and six the spin. A pay time counts as due from the exact moment on, so
  // 0 days ahead already gives the piggy bank, and it wins even with 150 coins in hand.
  const Case cases[] = {
      {"last run's coins at 100: spin", O{.coins = 100, .last_score = 100, .pass_count = 5},
       frontend::offer_spin},
      {"101, five passes, cooled: video", O{.coins = 100, .last_score = 101, .pass_count = 5},
       frontend::offer_video},
      {"six passes: spin", O{.coins = 100, .last_score = 101, .pass_count = 6}, frontend::offer_spin},
      {"cool-down running: spin", O{.coins = 100, .last_score = 101, .pass_count = 5, .cooled = false},
       frontend::offer_spin},
      {"40 coins, online, a video, seven passes: video",
       O{.coins = 40, .pass_count = 7, .online = true, .video = true}, frontend::offer_video},
      {"a due piggy bank beats a spin", O{.coins = 150, .pay_in_days = -0.001}, frontend::offer_piggy_bank},
      {"due exactly now", O{.coins = 10, .pay_in_days = 0}, frontend::offer_piggy_bank},
  };
  ResultsWorld d;
  d.to_results();
  for (const Case& c : cases) EXPECT_EQ(d.choose(c.offer), c.m) << c.what;
}

TEST(RewardOffer, WithFewCoinsFallsBackToToGoCountdownOrRateAndNeverRateOnceRated) {
  using O = ResultsWorld::Offer;
  ResultsWorld d;
  d.to_results();
  // Each row breaks one condition of the 40-coin video offer in the table above: the pass count,
  // the connection, the video at hand or the cool-down.
  const O fallbacks[] = {
      O{.coins = 40, .pass_count = 8, .online = true, .video = true},  // an even pass from five on
      O{.coins = 40, .pass_count = 7, .online = false, .video = true},
      O{.coins = 40, .pass_count = 7, .online = true, .video = false},
      O{.coins = 40, .pass_count = 7, .cooled = false, .online = true, .video = true},
  };
  std::set<int> seen;
  for (const O& o : fallbacks) {
    for (int i = 0; i < 12; ++i) {
      const int m = d.choose(o);
      EXPECT_TRUE(m == frontend::offer_to_go || m == frontend::offer_countdown || m == frontend::offer_rate)
          << m;
      seen.insert(m);
    }
  }
  // The rows and their repeats make 48 choices, and over them all three fallbacks must turn up, so
  // a rule stuck on one or two of them fails here.
  EXPECT_EQ(seen.size(), 3u);
  O rated = fallbacks[1];
  rated.rate = 1;
  for (int i = 0; i < 24; ++i) EXPECT_NE(d.choose(rated), frontend::offer_rate);
}

TEST(RewardOffer, LabelsAndCountdowns) {
  ResultsWorld d;
  d.to_results();
  d.choose({.coins = 37, .pass_count = 0});
  // m is set by hand so that each label can be read without bringing about the conditions for its
  // offer. The first label counts what is missing to the price of a spin: 100 - 37 = 63.
  d.win().m = frontend::offer_to_go;
  EXPECT_EQ(d.win().label(), "$63 TO GO");
  d.win().m = frontend::offer_spin;
  EXPECT_EQ(d.win().label(), "$100 - WIN");
  d.win().m = frontend::offer_video;
  EXPECT_EQ(d.win().label(), "EARN $20");
  d.w().cam()->pay_amount = 104;
  d.win().m = frontend::offer_piggy_bank;
  EXPECT_EQ(d.win().label(), "PIGGY BANK $104");
  d.win().m = frontend::offer_rate;
  EXPECT_EQ(d.win().label(), "RATE ME");

  const double now = 46000.25;
  struct Case {
    double hours;
    const char* text;
  };
  // 2.995 hours is 2 hours and 59.7 minutes, 2.98 is 58.8 minutes past the second hour; both round
  // to 59 or more and show the third hour. 2.96 gives 57.6, rounded to 58, which still shows as
  // minutes.
  for (const Case c :
       {Case{2.995, "=3H 0M"}, Case{2.98, "=3H 0M"}, Case{2.96, "=2H 58M"}, Case{2 + 59.6 / 60, "=3H 0M"},
        Case{5 + 58.4 / 60, "=5H 58M"}, Case{-3, "=0H 0M"}, Case{0, "=0H 0M"}, Case{-400, "=0H 0M"}})
    EXPECT_EQ(frontend::countdown_text(now, now + c.hours / 24), c.text) << c.hours;
}

// Taking the log also empties it, so each call counts the chimes since the call before. The tests
// call it once without using the result to start from zero.
int chimes(ResultsWorld& d) {
  int n = 0;
  for (const auto& p : d.audio().take_log()) n += p.name == "sound_offer_chime" ? 1 : 0;
  return n;
}

TEST(RewardOffer, ChimesOnceAnimatedOffersChimeAndStillOnesNever) {
  {
    ResultsWorld d;
    d.to_results();
    d.win().tick = 0;
    chimes(d);
    // Once rated, few coins offline leave only the still offers.
    for (int i = 0; i < 20; ++i) d.choose({.coins = 40, .pass_count = 0, .rate = 1});
    EXPECT_EQ(chimes(d), 0) << "to go never chimes";
    // An animated offer with few coins chimes at the next step, once.
    d.choose({.coins = 40, .pass_count = 7, .online = true, .video = true});
    // The choice itself stays silent here and the chime follows in the next frame. The block below
    // differs: with enough coins for a spin, choose alone already brings the chime.
    EXPECT_EQ(chimes(d), 0);
    d.w().frame();
    EXPECT_EQ(chimes(d), 1);
    // 200 coins turn the button to another animated offer, which would chime on a fresh screen but
    // stays silent because this screen has had its one chime.
    d.choose({.coins = 200, .pass_count = 0});
    d.w().frames(10);
    EXPECT_EQ(chimes(d), 0) << "at most once per screen";
  }
  {
    // With enough coins the spin chimes in the step it is chosen.
    ResultsWorld d;
    d.to_results();
    d.win().tick = 0;
    d.win().image_speed = 0;
    chimes(d);
    d.choose({.coins = 100, .pass_count = 0});
    EXPECT_EQ(chimes(d), 1);
  }
}

TEST(RewardOffer, EveryCharacterUnlockedDisablesTheButtonForGood) {
  ResultsWorld d;
  {
    // All characters are marked as owned in the save before the results are built, so the button
    // finds them unlocked when it is made.
    runner::Game& host = d.w().host();
    engine::ds::Map cha = runner::save::load_characters(host.char_file);
    for (int i = 0; i < d.ctl().chars.c_length; ++i) cha.set(d.ctl().chars.c[static_cast<std::size_t>(i)], 1);
    runner::save::store(host.saves, host.char_file, cha);
  }
  d.to_results();
  obj_win& w = d.win();
  EXPECT_EQ(w.dis, 1);
  EXPECT_EQ(w.label(), "");
  d.room().create<runner::obj_forture>(0, 0);
  // A pay time one day past and 500 coins would each bring an offer on a working button, so
  // offer_to_go below shows that the disabled state comes first.
  d.w().cam()->pay_time = d.room().clock().now() - 1;
  d.room().set_score(500);
  d.w().fakes().services.haptics->take_played();
  d.w().frame();
  d.tap(w);
  EXPECT_EQ(w.m, frontend::offer_to_go) << "never offers the piggy bank";
  EXPECT_TRUE(d.w().fakes().services.haptics->take_played().empty());
  EXPECT_EQ(d.room().count<runner::obj_forture>(), 1) << "a release leaves the fortune paper up";
  EXPECT_EQ(d.room().count<frontend::obj_spin2win>() + d.room().count<frontend::obj_payday>(), 0);
  EXPECT_EQ(d.ctl().screen.game_mode, runner::mode_run);
}

TEST(RewardRelease, ASpinTakesOneHundredCoinsOnceSavesThemAndOpensOneReel) {
  ResultsWorld d;
  d.to_results();
  d.choose({.coins = 250, .pass_count = 3});
  ASSERT_EQ(d.win().m, frontend::offer_spin);
  obj_win& w = d.win();
  d.tap(w);
  // Taps the same spot through the room. The price must not be taken again, which the score shows:
  // 250 - 100 = 150, not 50.
  d.tap_room(w.x, w.y);  // a second tap at once: the row no longer acts
  EXPECT_EQ(d.ctl().screen.game_mode, runner::mode_spin);
  EXPECT_EQ(d.room().count<frontend::obj_spin2win>(), 1);
  EXPECT_DOUBLE_EQ(d.room().score(), 150);
  EXPECT_DOUBLE_EQ(d.w().settings().number_or("score", -1), 150) << "saved the moment they were spent";
  EXPECT_EQ(d.w().cam()->pass_count, 0);
  // The row slides away as a whole; the ribbon stays with the body.
  for (int f = 0; f < 200 && d.count("btn_retry") > 0; ++f) d.w().frame();
  for (const char* type : {"btn_retry", "obj_highscore", "obj_share", "obj_win"})
    EXPECT_EQ(d.count(type), 0) << type;
  EXPECT_EQ(d.count("obj_slice"), 1);
}

TEST(RewardRelease, ThePiggyBankOpensOnePaydayAndCancelsOnlyPiggyReminders) {
  ResultsWorld d;
  services::Notifications& n = *d.w().fakes().services.notifications;
  // All three share title and text and differ in the tag, with the unrelated one between the two
  // reminders, so a cancel that goes by anything but the tag, or stops at the first match, leaves
  // the wrong list.
  n.schedule(kTestNow + 1, "a", "b", "piggybank");
  const int other = n.schedule(kTestNow + 1, "a", "b", "other");
  n.schedule(kTestNow + 2, "a", "b", "piggybank");
  d.to_results();
  d.choose({.coins = 10, .pay_in_days = -0.01});
  ASSERT_EQ(d.win().m, frontend::offer_piggy_bank);
  d.tap(d.win());
  EXPECT_EQ(d.ctl().screen.game_mode, runner::mode_payday);
  EXPECT_EQ(d.room().count<frontend::obj_payday>(), 1);
  ASSERT_EQ(n.scheduled().size(), 1u);
  EXPECT_EQ(n.scheduled()[0].id, other);
}

TEST(RewardRelease, RatingOpensTheStoreAndSavesTheFlagOnlyOnYes) {
  // The dialog must be asked in both passes. Without a scripted answer it counts as no, and then
  // no link is opened and the flag stays 0 both in the file and on the camera.
  for (const bool yes : {false, true}) {
    ResultsWorld d;
    d.to_results();
    d.choose({.coins = 10});
    d.win().m = frontend::offer_rate;
    d.win().change = 1;
    if (yes) d.w().fakes().dialog.script_answer(true);
    d.room().create<runner::obj_forture>(0, 0);
    d.tap(d.win());
    EXPECT_EQ(d.w().fakes().dialog.asked().size(), 1u);
    EXPECT_EQ(d.w().fakes().links.opened().size(), yes ? 1u : 0u);
    EXPECT_EQ(d.w().settings().number_or("rate", 0), yes ? 1 : 0);
    EXPECT_EQ(d.w().cam()->rate, yes ? 1 : 0);
    EXPECT_EQ(d.room().count<runner::obj_forture>(), 0) << "any release takes the fortune paper down";
  }
}

TEST(RewardRelease, ACompletedVideoMakesTheButtonChooseAgainWithTheNewCoins) {
  ResultsWorld d;
  d.to_results();
  d.choose({.coins = 90, .pass_count = 7, .online = true, .video = true});
  ASSERT_EQ(d.win().m, frontend::offer_video);
  // The answer's 20 coins lift 90 to 110, past the 100 that a spin costs, so the new choice is the
  // spin and not a second video.
  d.room().post_async(services::video_completed_answer("coins", 20));
  d.w().frame();
  EXPECT_DOUBLE_EQ(d.room().score(), 110);
  EXPECT_EQ(d.win().m, frontend::offer_spin);
}

TEST(RewardRelease, StillOffersOnlyTakeAFortunePaperDownAndStopTheSounds) {
  for (const int offer : {frontend::offer_to_go, frontend::offer_countdown}) {
    ResultsWorld d;
    d.to_results();
    d.choose({.coins = 10, .rate = 1});
    d.win().m = offer;
    d.room().create<runner::obj_forture>(0, 0);
    d.w().fakes().services.calls->take();
    const engine::Sound* loop = runner::sound(d.room(), "sound_coin");
    ASSERT_NE(loop, nullptr);
    // Starts the coin sound as a loop that would not end by itself, so finding it silent after the
    // tap means that the release stopped it.
    d.audio().play(*loop, 1, true);
    d.tap(d.win());
    EXPECT_EQ(d.room().count<runner::obj_forture>(), 0) << offer;
    EXPECT_FALSE(d.audio().is_playing(*loop)) << offer;
    EXPECT_EQ(d.ctl().screen.game_mode, runner::mode_run) << offer;
    EXPECT_TRUE(d.w().fakes().services.calls->take().empty()) << offer;
  }
}

TEST(RewardOffer, APayTimeThatPassesWhileTheScreenIsUpTurnsTheOfferAndChimesOnce) {
  ResultsWorld d;
  d.to_results();
  // 2.0 / 86400 days is two seconds. The screen starts with a still offer, as the player has few
  // coins and has rated, and the 400 frames carry the clock past the pay time without another call
  // to choose.
  d.choose({.coins = 40, .pass_count = 0, .rate = 1, .pay_in_days = 2.0 / 86400});
  d.win().tick = 0;
  d.audio().clear_log();
  int chimes = 0;
  for (int f = 0; f < 400; ++f) {
    d.w().frame();
    // The log is taken each frame and summed, so a chime repeated in any later frame would raise
    // the count above 1.
    for (const auto& p : d.audio().take_log()) chimes += p.name == "sound_offer_chime" ? 1 : 0;
  }
  EXPECT_EQ(d.win().m, frontend::offer_piggy_bank);
  EXPECT_EQ(chimes, 1);
}

TEST(ResultsScreen, TheLeaderboardSignsInWhenNeededAndShowsTheBoardWhenItCan) {
  struct Case {
    bool logged_in;
    bool available;
    std::vector<std::string> calls;
  };
  // The two conditions act apart: a login is asked for when the player is not logged in, the board
  // is shown when the service is available. With both, the login comes first; logged in but
  // unavailable, the tap calls neither.
  for (const Case& c :
       {Case{false, false, {"login"}}, Case{true, false, {}}, Case{true, true, {"show_leaderboard"}},
        Case{false, true, {"login", "show_leaderboard"}}}) {
    ResultsWorld d;
    d.to_results();
    d.w().fakes().achievements.set_logged_in(c.logged_in);
    d.w().fakes().achievements.set_available(c.available);
    d.w().fakes().services.calls->take();
    d.tap(*d.first("obj_highscore"));
    std::vector<std::string> got;
    // Other service calls may be logged by the same tap, so just these two names are kept, in the
    // order they were made.
    for (const services::Call& call : d.w().fakes().services.calls->take())
      if (call.name == "login" || call.name == "show_leaderboard") got.push_back(call.name);
    EXPECT_EQ(got, c.calls) << c.logged_in << c.available;
  }
}

}  // namespace
}  // namespace zh_test
