// Date values as the countdowns, the payday schedule and the harness's --now use them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/time/clock.h"
#include "engine/time/date.h"

namespace engine::date {
namespace {

bool same_parts(const Parts& a, const Parts& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// Used in failure messages only. Numbers are not padded, so six in the morning shows as 6:0:0.
std::string show(const Parts& p) {
  return std::to_string(p.year) + "-" + std::to_string(p.month) + "-" + std::to_string(p.day) + " " +
         std::to_string(p.hour) + ":" + std::to_string(p.minute) + ":" + std::to_string(p.second);
}

// A moment and its day number: whole days since 30 December 1899, with the time of day as a
// fraction.
struct KnownDate {
  Parts parts;
  double days;
};

TEST(Date, KnownDates) {
  // Days before the start count straight back, so noon on 29 December 1899 is -0.5. The fractions
  // .5 and .25 stand for 12:00 and 06:00 and are exact in binary, which allows comparing with
  // plain equality.
  const KnownDate known[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},       {{1899, 12, 31, 0, 0, 0}, 1.0},
      {{1900, 1, 1, 0, 0, 0}, 2.0},         {{1900, 3, 1, 0, 0, 0}, 61.0},  // 1900 is no leap year.
      {{1899, 12, 29, 12, 0, 0}, -0.5},     {{1970, 1, 1, 0, 0, 0}, 25569.0},
      {{2000, 2, 29, 0, 0, 0}, 36585.0},    {{2026, 1, 31, 12, 0, 0}, 46053.5},
      {{2026, 1, 31, 6, 0, 0}, 46053.25},   {{1, 1, 1, 0, 0, 0}, -693593.0},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0},
  };
  for (const auto& k : known) {
    EXPECT_EQ(from_parts(k.parts), k.days) << show(k.parts);
    EXPECT_TRUE(same_parts(to_parts(k.days), k.parts)) << show(to_parts(k.days));
  }
}

TEST(Date, EveryDayOfEightCenturiesConvertsBothWays) {
  double expected = from_parts({1600, 1, 1, 0, 0, 0});
  for (int y = 1600; y <= 2400; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) {
        const Parts p{y, m, d, 0, 0, 0};
        const Parts back = to_parts(from_parts(p));
        // from_parts carries surplus days over, so 31 April comes back as 1 May and the changed
        // month ends the loop.
        if (back.month != m) break;  // Past the month's last day.
        ASSERT_TRUE(same_parts(back, p)) << show(p);
        ASSERT_EQ(from_parts(p), expected) << show(p);
        // Raised for real days only, so it proves that neighbouring dates differ by exactly one,
        // also across month and year ends.
        expected += 1.0;
      }
    }
  }
}

TEST(Date, LeapYears) {
  struct Case {
    int year;
    bool leap;
  };
  const Case cases[] = {{1900, false}, {2000, true},  {2023, false},
                        {2024, true},  {2100, false}, {2400, true}};
  for (const auto& c : cases) {
    const double feb28 = from_parts({c.year, 2, 28});
    // The day after 28 February is the 29th in a leap year, still month 2, and otherwise 1 March.
    // Among the cases, 1900 and 2100 divide by 100 but not by 400 and so have no 29th.
    EXPECT_EQ(to_parts(feb28 + 1).month, c.leap ? 2 : 3) << c.year;
    EXPECT_EQ(from_parts({c.year + 1, 1, 1}) - from_parts({c.year, 1, 1}), c.leap ? 366 : 365) << c.year;
    const std::string feb29 = std::to_string(c.year) + "-02-29T00:00:00Z";
    // from_iso refuses a 29th that does not exist, where from_parts would carry it over.
    EXPECT_EQ(from_iso(feb29).has_value(), c.leap) << feb29;
  }
}

TEST(Date, EverySecondSurvivesTheRoundTrip) {
  std::mt19937_64 gen(1);  // Only a source of moments.
  for (int i = 0; i < 100000; ++i) {
    // Any second from 1900 to 2200.
    const auto second = static_cast<std::int64_t>(gen() % (300ull * 366 * 86400));
    // Day 2.0 is 1 January 1900, the start of the range.
    const Parts p = to_parts(2.0 + static_cast<double>(second) / 86400.0);
    const double d = from_parts(p);
    ASSERT_TRUE(same_parts(to_parts(d), p)) << show(p);
    // The text holds whole seconds only, yet reading it must give the identical double, not just a
    // close one.
    ASSERT_EQ(from_iso(to_iso(d)), d) << to_iso(d);
  }
}

// Too large and too small values both carry: month 0 is December of the year before, and minute -1
// on 1 March 2026 is 23:59 on 28 February. 3600 seconds add an hour.
TEST(Date, PartsOutOfRangeCarryOver) {
  EXPECT_EQ(from_parts({2026, 1, 32}), from_parts({2026, 2, 1}));
  EXPECT_EQ(from_parts({2026, 13, 1}), from_parts({2027, 1, 1}));
  EXPECT_EQ(from_parts({2026, 0, 1}), from_parts({2025, 12, 1}));
  EXPECT_TRUE(same_parts(to_parts(from_parts({2026, 3, 1, 0, -1, 0})), {2026, 2, 28, 23, 59, 0}));
  EXPECT_TRUE(same_parts(to_parts(from_parts({2026, 1, 31, 12, 0, 3600})), {2026, 1, 31, 13, 0, 0}));
}

// The offset is taken off the written time to get UTC. 13:00 at +01:00 is 12:00, 06:30 at -05:30
// is 12:00, and midnight at +12:00 is noon of the day before.
TEST(Date, IsoTextWithZoneOrOffset) {
  const double noon = from_parts({2026, 1, 31, 12, 0, 0});
  EXPECT_EQ(from_iso("2026-01-31T12:00:00Z"), noon);
  EXPECT_EQ(from_iso("2026-01-31T13:00:00+01:00"), noon);
  EXPECT_EQ(from_iso("2026-01-31T06:30:00-05:30"), noon);
  EXPECT_EQ(from_iso("2026-02-01T00:00:00+12:00"), noon);
  EXPECT_EQ(from_iso("2026-01-31T12:00:00+00:00"), noon);
  EXPECT_EQ(to_iso(noon), "2026-01-31T12:00:00Z");
  EXPECT_EQ(to_iso(0), "1899-12-30T00:00:00Z");
  // A hair short of a whole second is shown as that second.
  EXPECT_EQ(to_iso(noon - 1e-9), "2026-01-31T12:00:00Z");
}

TEST(Date, MalformedIsoTextIsRejected) {
  using namespace std::literals;
  // Field widths, separators, upper-case T and Z and a zone are all required, and the day must
  // exist in its month. The last entry needs the sv suffix: as a plain literal it would end at the
  // zero byte and become a valid date.
  const std::string_view bad[] = {
      "",
      "2026-01-31",
      "2026-01-31T12:00:00",  // no zone
      "2026-01-31 12:00:00Z",
      "2026-01-31t12:00:00z",
      "2026-1-31T12:00:00Z",
      "26-01-31T12:00:00Z",
      "2026-01-31T12:00Z",
      "2026-01-31T12:00:00ZZ",
      "2026-01-31T12:00:00Z ",
      " 2026-01-31T12:00:00Z",
      "2026-00-10T12:00:00Z",
      "2026-13-10T12:00:00Z",
      "2026-01-00T12:00:00Z",
      "2026-01-32T12:00:00Z",
      "2026-04-31T12:00:00Z",
      "2026-02-29T12:00:00Z",
      "2026-01-31T24:00:00Z",
      "2026-01-31T12:60:00Z",
      "2026-01-31T12:00:60Z",
      "2026-01-31T12:00:00+1:00",
      "2026-01-31T12:00:00+0100",
      "2026-01-31T12:00:00+24:00",
      "2026-01-31T12:00:00+01:60",
      "2026-01-31T12:00:00+01:00Z",
      "+026-01-31T12:00:00Z",
      "2026-01-31T12:00:00\0Z"sv,
  };
  for (std::string_view text : bad) EXPECT_EQ(from_iso(text), std::nullopt) << text;
}

TEST(Date, MinuteHourAndDayArithmetic) {
  const double d = from_parts({2026, 2, 28, 23, 30, 0});
  EXPECT_TRUE(same_parts(to_parts(inc_minute(d, 15)), {2026, 2, 28, 23, 45, 0}));
  EXPECT_TRUE(same_parts(to_parts(inc_minute(d, 30)), {2026, 3, 1, 0, 0, 0}));
  EXPECT_TRUE(same_parts(to_parts(inc_hour(d, 25)), {2026, 3, 2, 0, 30, 0}));
  EXPECT_TRUE(same_parts(to_parts(inc_day(d, 1)), {2026, 3, 1, 23, 30, 0}));
  // 2025 and 2026 are both common years, so 365 days back is the same calendar day.
  EXPECT_TRUE(same_parts(to_parts(inc_day(d, -365)), {2025, 2, 28, 23, 30, 0}));
  EXPECT_TRUE(same_parts(to_parts(inc_minute(d, -90)), {2026, 2, 28, 22, 0, 0}));
  // The video cool-down: 15 minutes, a minute at a time.
  double cd = d;
  for (int i = 0; i < 15; ++i) cd = inc_minute(cd, 1);
  // Fifteen additions may round differently from a single one, so the two are matched by compare,
  // which allows a small difference, and not by ==.
  EXPECT_EQ(compare(cd, inc_minute(d, 15)), 0);
}

TEST(Date, HourSpan) {
  // Dates near 46000 days carry about 1e-11 of a day of rounding: far below a second.
  constexpr double kTolerance = 1e-6;
  const double a = from_iso("2026-01-31T12:00:00Z").value();
  EXPECT_NEAR(hour_span(a, inc_hour(a, 5)), 5.0, kTolerance);
  EXPECT_NEAR(hour_span(a, inc_minute(a, 90)), 1.5, kTolerance);
  EXPECT_NEAR(hour_span(a, inc_day(a, 1)), 24.0, kTolerance);
  // The span is second minus first, so it is negative when the second moment is earlier.
  EXPECT_NEAR(hour_span(inc_day(a, 1), a), -24.0, kTolerance);
  // Noon at -03:00 is 15:00 UTC, three hours after a.
  EXPECT_NEAR(hour_span(a, from_iso("2026-01-31T12:00:00-03:00").value()), 3.0, kTolerance);
  EXPECT_EQ(hour_span(a, a), 0.0);
}

TEST(Date, CompareTreatsNearlyEqualMomentsAsEqual) {
  const double now = 46053.5;
  // 0.000009 of a day is about 0.78 s and counts as equal, while 0.00002 is about 1.7 s and does
  // not. The limit lies between them and works alike in both directions.
  EXPECT_EQ(compare(now, now + 0.000009), 0);
  EXPECT_EQ(compare(now + 0.000009, now), 0);
  EXPECT_EQ(compare(now, now + 0.00002), -1);
  EXPECT_EQ(compare(now + 0.00002, now), 1);
  EXPECT_EQ(compare(now, inc_minute(now, 1)), -1);
  // "Reached" means not later than now, so a moment a hair in the future is reached.
  EXPECT_TRUE(reached(now, now));
  EXPECT_TRUE(reached(now + 0.000009, now));
  EXPECT_TRUE(reached(inc_day(now, -1), now));
  EXPECT_FALSE(reached(inc_minute(now, 1), now));
}

// Not a number is shown as day zero. For huge or infinite values the test asks only that some text
// comes back.
TEST(Date, ExtremeValuesDoNotBreakConversion) {
  EXPECT_EQ(to_iso(std::nan("")), "1899-12-30T00:00:00Z");
  EXPECT_FALSE(to_iso(1e300).empty());
  EXPECT_FALSE(to_iso(-1e300).empty());
  EXPECT_FALSE(to_iso(INFINITY).empty());
}

TEST(Clock, ManualClockStandsUntilAdvanced) {
  Clock clock = Clock::manual(46053.5);
  EXPECT_TRUE(clock.is_manual());
  EXPECT_EQ(clock.now(), 46053.5);
  // A headless second: 60 frames of 1/60 s.
  for (int frame = 0; frame < 60; ++frame) clock.advance_seconds(1.0 / 60.0);
  // The sixty small steps may not add up to exactly one second, but to_iso shows the nearest whole
  // second.
  EXPECT_EQ(to_iso(clock.now()), "2026-01-31T12:00:01Z");
  // A manual clock may also be set back, here to 1 January 1900.
  clock.set(2.0);
  EXPECT_EQ(clock.now(), 2.0);
}

TEST(Clock, SystemClockFollowsTheSystemTime) {
  Clock clock;
  EXPECT_FALSE(clock.is_manual());
  clock.advance_seconds(3600);  // Ignored.
  const double now = clock.now();
  EXPECT_GT(now, from_parts({2024, 1, 1}));
  // The system is asked again after now was taken, so now should not be later. Had the hour above
  // been added, now would lie far beyond the one kMinute of slack.
  EXPECT_LT(now, system_now() + kMinute);
}

}  // namespace
}  // namespace engine::date
