#pragma once
// Date values: days since 1899-12-30 00:00 UTC as a real number, counted in UTC so a
// clock change never moves a countdown.

#include <optional>
#include <string>
#include <string_view>

namespace engine::date {

inline constexpr double kMinute = 1.0 / 1440.0;
inline constexpr double kHour = 1.0 / 24.0;
inline constexpr double kDay = 1.0;

struct Parts {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

// UTC calendar parts, proleptic Gregorian. A month outside 1..12 carries into the year;
// days, hours, minutes and seconds outside their range count on (January 32 is February 1).
double from_parts(const Parts& p);
// The parts of the nearest whole second.
Parts to_parts(double days);
// Parses "2026-01-31T12:00:00Z" (the Z or an offset like +01:00 required); nullopt for any
// other text or an impossible date.
std::optional<double> from_iso(std::string_view text);
// "2026-01-31T12:00:00Z", to the nearest second.
std::string to_iso(double days);
// The current system time.
double system_now();

inline double inc_minute(double d, double n) {
  return d + n * kMinute;
}
inline double inc_hour(double d, double n) {
  return d + n * kHour;
}
inline double inc_day(double d, double n) {
  return d + n * kDay;
}
// -1, 0 or 1 as a is before, equal to (within a second's fraction) or after b.
int compare(double a, double b);
// Whole and fractional hours from a to b (positive when b is later).
inline double hour_span(double a, double b) {
  return (b - a) * 24.0;
}
// A moment counts as reached when it is not later than now.
inline bool reached(double moment, double now) {
  return compare(moment, now) <= 0;
}

}  // namespace engine::date
