// The two save files: what a first start writes, how a launch reads them, what a room
// restart takes from the carrier instead, and how a damaged file is handled.
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "engine/data/list.h"
#include "runner/init_game.h"
#include "runner/roster.h"
#include "runner/save_files.h"
#include "runner/streaming.h"
#include "runner_fixture.h"

namespace {

using zh_test::GameWorld;
using zh_test::TempDir;

// Most tests here let one GameWorld write both files, change a file through load_map and save_map
// or as raw bytes, then start a second GameWorld on the same folder. They then check the road
// taken, the values that reached the room and the controller, and what is left on disk. The first
// world sits in an inner scope so that it is destroyed before its files are edited. The restart
// test differs: it keeps one world and changes the carrier and the disk to disagree.
void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(SaveFiles, AFirstStartWritesBothFilesWithTheirFirstValues) {
  TempDir dir;
  GameWorld w(dir.path());
  EXPECT_EQ(w.host().road, runner::Game::Road::first_start);

  const auto s = w.settings();
  EXPECT_EQ(s.size(), 18u);
  const std::vector<std::pair<std::string, double>> expected = {
      {"score", 0}, {"charater", 0}, {"hi", 0},   {"com", 0},   {"tut", 1},
      {"pay", 0},   {"spin", 0},     {"lock", 0}, {"audio", 1}, {"deaths", 0},
      {"alarm", 1}, {"e", 480},      {"v", 999},  {"dn", 0},    {"pt", zh_test::kTestNow}};
  for (const auto& [key, value] : expected) EXPECT_EQ(s.number(key), value) << key;
  EXPECT_NEAR(*s.number("d"), zh_test::kTestNow + 1.0 / 1440, 1e-9);
  EXPECT_NEAR(*s.number("pd"), zh_test::kTestNow + 1, 1e-9);
  EXPECT_FALSE(s.has("online_hi"));
  EXPECT_FALSE(s.has("rate"));
  auto amounts = engine::ds::List::read(*s.text("ds"));
  ASSERT_TRUE(amounts);
  const double lo[] = {100, 115, 125, 135, 150}, hi[] = {110, 120, 130, 145, 170};
  for (std::size_t i = 0; i < 5; ++i) {
    const double a = *amounts->number(i);
    EXPECT_EQ(a, std::floor(a));
    EXPECT_GE(a, lo[i]);
    EXPECT_LE(a, hi[i]);
  }

  const auto c = w.characters();
  EXPECT_EQ(c.size(), 41u);
  EXPECT_EQ(c.number("c"), 0);
  EXPECT_EQ(c.number("zorbel"), 1);
  int locked = 0;
  for (const auto& ch : runner::kRoster) locked += c.number(ch.id) == 0 ? 1 : 0;
  EXPECT_EQ(locked, 39);
  EXPECT_EQ(w.ctl().stream.current_level, "level_480_480_999");
}

TEST(SaveFiles, TheNextLaunchReadsWhatTheLastOneLeft) {
  TempDir dir;
  { GameWorld first(dir.path()); }
  auto s = engine::ds::load_map(dir.path() / "settingdata.dat").map;
  s.set("score", 57);
  s.set("hi", 33);
  s.set("tut", 0);
  s.set("e", 608);
  s.set("v", 1);  // a chunk the library holds
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
  auto c = engine::ds::load_map(dir.path() / "chardata.dat").map;
  c.set("c", 4);
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "chardata.dat", c));

  GameWorld w(dir.path());
  EXPECT_EQ(w.host().road, runner::Game::Road::launch);
  EXPECT_EQ(w.room().score(), 57);
  EXPECT_EQ(w.ctl().run.hi_score, 33);
  EXPECT_EQ(w.ctl().chars.selected, 4);
  EXPECT_EQ(w.ctl().stream.current_level, "level_480_608_1");
}

TEST(SaveFiles, ARoomRestartTakesItsValuesFromTheCarrierNotTheDisk) {
  TempDir dir;
  GameWorld w(dir.path());
  w.cam()->s = 12;
  w.cam()->h = 40;
  w.cam()->tut = 0;
  w.cam()->c = 2;
  // What stands on disk now must not matter.
  auto s = w.settings();
  s.set("score", 999);
  s.set("hi", 999);
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
  w.room().restart_room();
  w.frame();
  EXPECT_EQ(w.host().road, runner::Game::Road::room_restart);
  EXPECT_EQ(w.room().score(), 12);
  EXPECT_EQ(w.ctl().run.hi_score, 40);
  EXPECT_EQ(w.ctl().chars.selected, 2);
  EXPECT_NE(w.ctl().stream.current_level, "level_480_480_999");
}

TEST(SaveFiles, ADamagedFileIsMovedAsideAndOnlyItIsWrittenAfresh) {
  TempDir dir;
  { GameWorld first(dir.path()); }
  auto s = engine::ds::load_map(dir.path() / "settingdata.dat").map;
  // A first start writes score 0, so finding 250 later proves that the settings file was read and
  // not replaced along with the damaged one.
  s.set("score", 250);
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "settingdata.dat", s));
  const std::string good = read_bytes(dir.path() / "chardata.dat");
  write_bytes(dir.path() / "chardata.dat", good.substr(0, good.size() / 2));  // truncated

  GameWorld w(dir.path());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "chardata.dat.bad"));
  // The file moved aside must hold exactly the truncated half, byte for byte, so nothing is lost
  // or rewritten on the way.
  EXPECT_EQ(read_bytes(dir.path() / "chardata.dat.bad"), good.substr(0, good.size() / 2));
  EXPECT_EQ(w.characters().number("zorbel"), 1);
  EXPECT_EQ(w.settings().number("score"), 250);  // the other file keeps its progress
  EXPECT_EQ(w.room().score(), 250);
}

TEST(SaveFiles, NoByteSequenceInEitherFileStopsTheGame) {
  TempDir dir;
  // The fixed seed gives the same bytes on each run with the same standard library, so a failing
  // round can be repeated.
  std::mt19937 gen(1234);
  std::uniform_int_distribution<int> byte(0, 255), len(0, 300);
  { GameWorld first(dir.path()); }
  const std::string good_settings = read_bytes(dir.path() / "settingdata.dat");
  for (int round = 0; round < 40; ++round) {
    for (const char* name : {"settingdata.dat", "chardata.dat"}) {
      std::string bytes;
      // Every third round puts the settings bytes, with one bit flipped at an offset equal to the
      // round number (wrapped at the file's length), into both files. The other rounds write 0 to
      // 300 random bytes, which includes an empty file.
      if (round % 3 == 0) {
        bytes = good_settings;
        bytes[static_cast<std::size_t>(round) % bytes.size()] ^= 0x20;  // one flipped bit
      } else {
        bytes.resize(static_cast<std::size_t>(len(gen)));
        for (auto& b : bytes) b = static_cast<char>(byte(gen));
      }
      write_bytes(dir.path() / name, bytes);
    }
    GameWorld w(dir.path());
    w.frames(3);
    EXPECT_TRUE(engine::ds::load_map(dir.path() / "settingdata.dat").ok());
    EXPECT_TRUE(engine::ds::load_map(dir.path() / "chardata.dat").ok());
    // Settings bytes placed in chardata.dat may still load as a map, but one without zorbel. Being
    // readable is therefore not enough: the missing characters must be filled in too.
    EXPECT_EQ(w.characters().number("zorbel"), 1);
  }
}

// One wrong entry to plant: which file, which key, and a value that may be a number or a text, so
// the table can cover both a bad range and a bad type.
struct BadValue {
  std::string file, key;
  engine::ds::Value value;
};

TEST(SaveFiles, ValuesOutOfRangeReadAsTheirFirstStartValues) {
  const std::vector<BadValue> cases = {
      {"chardata.dat", "c", 77},     {"chardata.dat", "c", "two"},      {"settingdata.dat", "lock", 9},
      {"settingdata.dat", "tut", 5}, {"settingdata.dat", "score", -3},  {"settingdata.dat", "e", 500},
      {"settingdata.dat", "v", 7},   {"settingdata.dat", "hi", "lots"},
  };
  for (const auto& bad : cases) {
    TempDir dir;
    { GameWorld first(dir.path()); }
    auto path = dir.path() / bad.file;
    auto m = engine::ds::load_map(path).map;
    m.set("tut", 0);
    m.set(bad.key, bad.value);
    ASSERT_TRUE(engine::ds::save_map(path, m));
    GameWorld w(dir.path());
    SCOPED_TRACE(bad.file + " " + bad.key);
    EXPECT_EQ(w.ctl().chars.selected, 0);
    EXPECT_EQ(w.ctl().display.lock, 0);
    EXPECT_GE(w.room().score(), 0);
    EXPECT_GE(w.ctl().run.hi_score, 0);
    EXPECT_TRUE(runner::parse_chunk_name(w.ctl().stream.current_level).has_value());
    if (bad.key == "e" || bad.key == "v") {
      EXPECT_EQ(w.ctl().stream.current_level, "level_480_480_999");
    }
  }
}

// Numbers far beyond any play, with a valid checksum: each reads as its first-start value,
// never as a coin count the HUD cannot show or a payday of negative coins.
TEST(SaveFiles, HugeAndNegativeNumbersReadAsTheirFirstStartValues) {
  using Check = std::function<void(GameWorld&)>;
  const Check no_coins = [](GameWorld& w) { EXPECT_EQ(w.room().score(), 0); };
  const Check no_best = [](GameWorld& w) { EXPECT_EQ(w.ctl().run.hi_score, 0); };
  const Check first_death = [](GameWorld& w) {
    runner::ini_death(w.ctl());
    EXPECT_EQ(w.settings().number("deaths"), 1);
  };
  const Check first_payday = [](GameWorld& w) {
    const auto& range = runner::save::kFirstAmountRanges[0];
    EXPECT_GE(w.cam()->pay_amount, range[0]);
    EXPECT_LE(w.cam()->pay_amount, range[1]);
  };
  const Check video_in_a_minute = [](GameWorld& w) {
    EXPECT_NEAR(w.cam()->video_cd, zh_test::kTestNow + 1.0 / 1440, 1e-9);
  };
  const Check pay_time_now = [](GameWorld& w) { EXPECT_EQ(w.cam()->pay_time, zh_test::kTestNow); };
  const Check payday_tomorrow = [](GameWorld& w) {
    EXPECT_NEAR(w.cam()->pay_date, zh_test::kTestNow + 1, 1e-9);
  };
  struct Case {
    std::string key;
    engine::ds::Value value;
    Check check;
  };
  const double huge = std::numeric_limits<double>::max();
  const std::vector<Case> cases = {
      {"score", huge, no_coins},
      {"score", 1e10, no_coins},
      {"hi", 1e300, no_best},
      {"deaths", 1e300, first_death},
      {"ds", runner::save::amounts_text({-5, 110, 120, 140, 160}), first_payday},
      {"ds", runner::save::amounts_text({1'000'000'000, 110, 120, 140, 160}), first_payday},
      {"d", 1e300, video_in_a_minute},
      {"d", -1e300, video_in_a_minute},
      {"pt", -5, pay_time_now},
      {"pd", 1e300, payday_tomorrow},
  };
  for (const auto& c : cases) {
    std::ostringstream label;
    label << c.key << " = " << (c.value.is_text() ? c.value.text() : "") << c.value.number_or(0);
    SCOPED_TRACE(label.str());
    TempDir dir;
    { GameWorld first(dir.path()); }
    const auto path = dir.path() / "settingdata.dat";
    auto m = engine::ds::load_map(path).map;
    m.set("tut", 0);
    m.set(c.key, c.value);
    ASSERT_TRUE(engine::ds::save_map(path, m));
    GameWorld w(dir.path());
    c.check(w);
  }
}

TEST(SaveFiles, AnOlderCharacterFileGainsTheNewCharactersAsLocked) {
  TempDir dir;
  engine::ds::Map old;
  // Three keys must grow to 41 without losing anything: donut stays 1 and c stays 1, while pres,
  // absent here, arrives as 0.
  old.set("c", 1);
  old.set("zorbel", 1);
  old.set("donut", 1);
  ASSERT_TRUE(engine::ds::save_map(dir.path() / "chardata.dat", old));
  {
    GameWorld first(dir.path(), {});  // writes a fresh settings file beside it
  }
  const auto c = engine::ds::load_map(dir.path() / "chardata.dat").map;
  EXPECT_EQ(c.size(), 41u);
  EXPECT_EQ(c.number("donut"), 1);
  EXPECT_EQ(c.number("pres"), 0);
  EXPECT_EQ(c.number("c"), 1);
}

}  // namespace
