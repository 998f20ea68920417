// The sound slots, the sprite fonts with their meaning glyphs, the roster's titles, and the
// view sized to the display.
#include <set>

#include "engine/gfx/recording_canvas.h"
#include "runner/fonts.h"
#include "runner/init_audio.h"
#include "runner/roster.h"
#include "runner_fixture.h"

namespace {

using zh_test::GameWorld;
using zh_test::TempDir;

// The music slot is the one index expected to be null; the other slots must each hold the sound
// that kSlotDefaults names at the same index.
TEST(SoundSlots, StartUpFillsFifteenDistinctSoundsAndLeavesTheMusicSlotEmpty) {
  TempDir dir;
  GameWorld w(dir.path());
  std::set<const engine::Sound*> distinct;
  for (int slot = 0; slot < runner::kSoundSlots; ++slot) {
    const engine::Sound* s = w.ctl().sounds.audio[static_cast<std::size_t>(slot)];
    if (slot == runner::sound_music) {
      EXPECT_EQ(s, nullptr);
    } else {
      // An ASSERT, because the next line reads s->name and a null slot would crash the run instead
      // of failing the test.
      ASSERT_NE(s, nullptr) << slot;
      EXPECT_EQ(s->name, runner::kSlotDefaults[static_cast<std::size_t>(slot)]);
      distinct.insert(s);
    }
  }
  // The set holds addresses, so two slots sharing one sound object would bring the count below 15
  // even if both had passed the name check.
  EXPECT_EQ(distinct.size(), 15u);
}

TEST(SoundSlots, AnOrdinaryCharacterRunsWithoutSlotsSevenToNineUntilTheNextRoom) {
  TempDir dir;
  GameWorld w(dir.path());
  w.tap();
  w.frames(3);
  for (int slot : {7, 8, 9}) EXPECT_EQ(w.ctl().sounds.audio[static_cast<std::size_t>(slot)], nullptr) << slot;
  // A slot outside the three is checked as well, so a start that emptied the whole table would not
  // pass.
  EXPECT_NE(w.ctl().sounds.audio[runner::sound_jump], nullptr);
  w.room().restart_room();
  w.frame();
  EXPECT_NE(w.ctl().sounds.audio[runner::sound_title_button], nullptr);
}

TEST(SoundSlots, AJumpPlaysItsSlotOnceAtPriorityTwo) {
  TempDir dir;
  GameWorld w(dir.path());
  w.frames(5);
  // The log is emptied after the five opening frames, so whatever they played is not counted and
  // the single entry below belongs to the key press.
  w.audio().clear_log();
  w.key(engine::Key::space, true);
  const auto log = w.audio().take_log();
  // This must stop the test on an empty log, since log[0] is read straight after.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].name, "sound_jump");
  EXPECT_EQ(log[0].priority, 2);
  EXPECT_FALSE(log[0].loop);
}

TEST(Fonts, TheBigFontHasItsFiftyEightGlyphsInOrderAndTheSmallOnesStartAtSpace) {
  TempDir dir;
  GameWorld w(dir.path());
  const auto& big = w.ctl().fonts.font_big;
  // The glyph list is decoded to code points first, so that i counts glyphs and not UTF-8 bytes;
  // the frame check below relies on that.
  const std::u32string map = engine::Font::decode_utf8(runner::kBigGlyphs);
  ASSERT_EQ(map.size(), 58u);
  for (std::size_t i = 0; i < map.size(); ++i) {
    const auto* g = big.glyph(map[i]);
    ASSERT_NE(g, nullptr) << i;
    EXPECT_EQ(g->frame, static_cast<int>(i));
  }
  // A character outside the list gives a null glyph, not a substitute frame.
  for (char32_t missing : {U'a', U':', U'?', U'=', U'"'}) EXPECT_EQ(big.glyph(missing), nullptr);
  EXPECT_EQ(w.ctl().fonts.font_ex_small.glyph(U' ')->frame, 0);
  // The small fonts count frames from the space, code 32: 'A' is 65 and so frame 33, '=' is 61 and
  // so frame 29.
  EXPECT_EQ(w.ctl().fonts.font_ex_small_w.glyph(U'A')->frame, 'A' - 32);
  EXPECT_EQ(w.ctl().fonts.font_ex_small.glyph(U'=')->frame, '=' - 32);
}

TEST(Fonts, TheHudDrawsStarsAndCoinsWithTheirGlyphs) {
  TempDir dir;
  GameWorld w(dir.path());
  engine::RecordingCanvas canvas(true);
  w.room().set_canvas(&canvas);
  w.room().set_score(37);
  w.ctl().run.hi_score = 250;
  const auto r = runner::rank(250);
  // The star is set from the same 250 as the high score, because the HUD text checked below joins
  // the two: ')' is the glyph star_glyph gives for 3.
  w.ctl().run.star = r.star;
  w.frame();
  EXPECT_TRUE(canvas.drew_text("@37"));
  EXPECT_TRUE(canvas.drew_text(")250"));
  EXPECT_EQ(runner::star_glyph(1) + runner::star_glyph(2) + runner::star_glyph(3) + runner::star_glyph(4),
            "'()*");
}

TEST(Roster, FortyCharactersInTheirFixedOrderWithTheirTitles) {
  std::array<std::string, runner::kRosterSize> c;
  int c_length = 0;
  runner::init_charaters(c, c_length);
  EXPECT_EQ(c_length, 40);
  EXPECT_EQ(c[0], "zorbel");
  EXPECT_EQ(c[6], "dumplin");
  EXPECT_EQ(c[39], "pres");
  // Starts as text that is no title, so the first lookup has to overwrite it to pass.
  std::string name = "something";
  // The last three rows show that the match is exact: an empty id, an unlisted one and "Zorbel"
  // with a capital all give LOCKED.
  const std::vector<std::pair<std::string, std::string>> titles = {{"zorbel", "ZORBEL#MAN"},
                                                                   {"tea", "MR.TEA"},
                                                                   {"carton", "CARL THE#CARTON"},
                                                                   {"skull", "SPOOKY SCARY#SKELETON"},
                                                                   {"jellybean", "JOYOUS#JELLY BEAN"},
                                                                   {"", "LOCKED"},
                                                                   {"piggy", "LOCKED"},
                                                                   {"Zorbel", "LOCKED"}};
  for (const auto& [id, title] : titles) {
    runner::charater_names(id, name);
    EXPECT_EQ(name, title) << id;
  }
  // Two lookups into one string with no check between them: the second title must replace the
  // first, not add to it.
  runner::charater_names("pizza", name);
  runner::charater_names("taco", name);
  EXPECT_EQ(name, "TENACIOUS#TACO");
  // A string_view compares by its text, so a repeated id would collapse here and leave fewer than
  // 40.
  std::set<std::string_view> ids;
  for (const auto& ch : runner::kRoster) ids.insert(ch.id);
  EXPECT_EQ(ids.size(), 40u);
}

TEST(Display, TheViewsShortSideIsFiveHundredWhateverTheWindow) {
  // The longer side grows in proportion: 500 * 960 / 540 is about 888.89. Writing 500.0 keeps the
  // division from being cut to 888.
  const std::vector<std::tuple<int, int, double, double>> table = {
      {540, 960, 500, 500.0 * 960 / 540}, {960, 540, 500.0 * 960 / 540, 500}, {1000, 1000, 500, 500}};
  for (auto [dw, dh, vw, vh] : table) {
    TempDir dir;
    GameWorld::Config cfg;
    cfg.display_w = dw;
    cfg.display_h = dh;
    GameWorld w(dir.path(), cfg);
    w.frame();
    EXPECT_NEAR(w.room().view(1).w, vw, 1e-9) << dw << "x" << dh;
    EXPECT_NEAR(w.room().view(1).h, vh, 1e-9) << dw << "x" << dh;
    // Compared exactly, without the tolerance used above: the GUI width and both views must carry
    // the very same number.
    EXPECT_EQ(w.room().gui_width(), w.room().view(1).w);
    EXPECT_EQ(w.room().view(0).w, w.room().view(1).w);
  }
  // A window turned on its side mid-room follows at once.
  TempDir dir;
  GameWorld w(dir.path());
  w.frame();
  // The size changes without a restart, and one frame has to be enough: at 960 x 540 the height is
  // the short side, so it must become 500.
  w.room().set_display_size(960, 540);
  w.frame();
  EXPECT_EQ(w.host().port, 0);
  EXPECT_NEAR(w.room().view(1).h, 500, 1e-9);
}

}  // namespace
