/*
 * Checks that recorded calls come out as JSON arrays, the name first and its arguments after, in
 * the exact text that the other service tests compare whole logs against.
 */
#include "services/call_log.h"

#include <gtest/gtest.h>

#include <limits>

namespace services {
namespace {

TEST(CallLog, AnEntryIsItsNameThenItsArguments) {
  CallLog log;
  log.record("post_score", "ZPLB", 150);
  EXPECT_EQ(to_json(log.entries().front()), R"(["post_score","ZPLB",150])");
}

TEST(CallLog, NumbersKeepTheirFractionAndTextsAreEscaped) {
  struct Case {
    Call call;
    const char* json;
  };
  // Negative zero prints as 0, and infinity and NaN become null, as JSON has no form for them. The
  // \x01 text is split into two literals because "\x01b" would be read as one longer hex escape.
  const Case cases[] = {
      {{"post_achievement", {"400M", 37.5}}, R"(["post_achievement","400M",37.5])"},
      {{"login", {}}, R"(["login"])"},
      {{"share_add_text", {"say \"hi\"\\\n"}}, R"(["share_add_text","say \"hi\"\\\n"])"},
      {{"share_add_text",
        {std::string("a\x01"
                     "b")}},
       R"(["share_add_text","a\u0001b"])"},
      {{"n", {-0.0, 1e21}}, R"(["n",0,1e+21])"},
      {{"n", {std::numeric_limits<double>::infinity()}}, R"(["n",null])"},
      {{"n", {std::numeric_limits<double>::quiet_NaN()}}, R"(["n",null])"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_json(c.call), c.json);
}

TEST(CallLog, TakeHandsOverTheFrameAndStartsAfresh) {
  CallLog log;
  log.record("login");
  log.record("show_leaderboard");
  const auto frame = log.take();
  EXPECT_EQ(to_json(frame), R"([["login"],["show_leaderboard"]])");
  EXPECT_TRUE(log.entries().empty());
  // The first take emptied the log, and an empty log is still a valid array.
  EXPECT_EQ(to_json(log.take()), "[]");
}

}  // namespace
}  // namespace services
