// The command line: both spellings of an option, --help, and where the saves go when no
// folder is given.
#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

// Feeds argument lists straight to the parser and compares the parsed fields, the help flag and
// the error text, without starting the app. The joined spelling is tested against the spaced one
// rather than against expected values, so the two parses have to agree field by field. The save
// folder is worked out by a separate function that takes the two environment values as arguments,
// so these tests never touch the real environment.
TEST(Options, AnOptionWithEqualsReadsAsTheOptionAndItsValue) {
  struct Case {
    std::vector<std::string> spaced, joined;
  };
  const Case cases[] = {
      {{"--frames", "30"}, {"--frames=30"}},
      {{"--workdir", "/tmp/a=b"}, {"--workdir=/tmp/a=b"}},  // only the first "=" splits
      {{"--seed", "9"}, {"--seed=9"}},
      {{"--display", "960x540"}, {"--display=960x540"}},
      {{"--shot", "12:x.png"}, {"--shot=12:x.png"}},
      {{"--chain", "level_480_480_999"}, {"--chain=level_480_480_999"}},
      {{"--now", "2026-01-31T12:00:00Z"}, {"--now=2026-01-31T12:00:00Z"}},
  };
  for (const auto& c : cases) {
    const ParseResult a = parse_options(c.spaced), b = parse_options(c.joined);
    // Both results must hold options before the lines below dereference them; on failure the two
    // error texts show which spelling was refused.
    ASSERT_TRUE(a.options && b.options) << c.joined[0] << ": " << a.error << b.error;
    EXPECT_EQ(a.options->frames, b.options->frames) << c.joined[0];
    EXPECT_EQ(a.options->workdir, b.options->workdir) << c.joined[0];
    EXPECT_EQ(a.options->seed, b.options->seed) << c.joined[0];
    EXPECT_EQ(a.options->display_w, b.options->display_w) << c.joined[0];
    EXPECT_EQ(a.options->chain, b.options->chain) << c.joined[0];
    EXPECT_EQ(a.options->now, b.options->now) << c.joined[0];
    // The loop below indexes both lists with one counter, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(a.options->shots.size(), b.options->shots.size()) << c.joined[0];
    for (std::size_t i = 0; i < a.options->shots.size(); ++i) {
      EXPECT_EQ(a.options->shots[i].frame, b.options->shots[i].frame);
      EXPECT_EQ(a.options->shots[i].file, b.options->shots[i].file);
    }
  }
  // Two parses that cut the value in the same wrong place would still agree, so the value itself
  // is checked once: "/tmp/a=b" keeps its second equals sign.
  EXPECT_EQ(parse_options({"--workdir=/tmp/a=b"}).options->workdir, std::filesystem::path("/tmp/a=b"));
}

// The cases cover an empty value, a value that is no number, a value given to a flag that takes
// none, and an unknown name. "--help=me" must count as an error and not as a request for help.
TEST(Options, BadJoinedValuesAreRefusedWithAReason) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--frames="},
                                                                                    {"--frames=x"},
                                                                                    {"--workdir="},
                                                                                    {"--input="},
                                                                                    {"--headless=1"},
                                                                                    {"--online=no"},
                                                                                    {"--help=me"},
                                                                                    {"--bogus=1"}}) {
    const ParseResult r = parse_options(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.help) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
    // The reason has to fit on one line.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << args[0];
  }
}

// In the last case help comes before an unknown option, and the empty error shows that the unknown
// one is not reported.
TEST(Options, HelpStopsTheParseWhereverItStands) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--headless", "--help"}, {"-h", "--bogus"}}) {
    const ParseResult r = parse_options(args);
    EXPECT_TRUE(r.help) << args[0];
    EXPECT_TRUE(r.error.empty()) << args[0];
  }
  // The usage names every option the parser takes.
  const std::string text = usage();
  for (const char* name : {"--headless", "--frames", "--workdir", "--seed", "--now", "--display", "--input",
                           "--trace", "--dump", "--shot", "--online", "--chain", "--help"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(Options, NoWorkdirLeavesTheFolderToTheStartUp) {
  EXPECT_FALSE(parse_options({"--headless"}).options->workdir.has_value());
}

TEST(Options, TheDefaultSaveFolderIsTheUsersDataFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<std::filesystem::path> folder;
  };
  // An absolute first value wins, even without a home. Otherwise an absolute home gets
  // ".local/share" added, and when neither is absolute there is no folder at all.
  const Case cases[] = {
      {"/data", "/home/zo", "/data/zorbel-hop"},
      {nullptr, "/home/zo", "/home/zo/.local/share/zorbel-hop"},
      {"", "/home/zo", "/home/zo/.local/share/zorbel-hop"},
      {"relative/data", "/home/zo", "/home/zo/.local/share/zorbel-hop"},  // not a place: ignored
      {"/data", nullptr, "/data/zorbel-hop"},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, "home", std::nullopt},
  };
  // A null pointer must not be streamed as text, so the failure message prints "(unset)" in its
  // place.
  for (const auto& c : cases)
    EXPECT_EQ(default_save_folder(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

}  // namespace
}  // namespace app
