#include "engine/time/date.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine::date {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 1899-12-30 (date value 0) to 1970-01-01 (the system clock's epoch).
constexpr std::int64_t kUnixEpochDays = 25569;
// Two date values this close are the same moment (a little under a second).
constexpr double kEqualDays = 0.00001;
// Beyond this many days (about 800,000 years) the parts are clamped, so every whole second
// still fits the arithmetic below.
constexpr double kMaxDays = 3.0e8;

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (month 1..12).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;                          // 0..399
  const std::int64_t mp = (m + 9) % 12;                            // March is 0
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;             // 0..365
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // 0..146096
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month, day;
};

Civil civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool is_leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `n` decimal digits.
bool digits(std::string_view& in, std::size_t n, int& out) {
  if (in.size() < n) return false;
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (in[i] < '0' || in[i] > '9') return false;
    v = v * 10 + (in[i] - '0');
  }
  out = v;
  in.remove_prefix(n);
  return true;
}

bool literal(std::string_view& in, char c) {
  if (in.empty() || in.front() != c) return false;
  in.remove_prefix(1);
  return true;
}

}  // namespace

double from_parts(const Parts& p) {
  // A month outside 1..12 carries into the year; days, hours, minutes and seconds past
  // their range simply count on (January 32 is February 1).
  const std::int64_t months = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1);
  const std::int64_t year = floor_div(months, 12);
  const int month = static_cast<int>(months - year * 12) + 1;
  const std::int64_t days =
      days_from_civil(year, month, 1) + (static_cast<std::int64_t>(p.day) - 1) + kUnixEpochDays;
  const std::int64_t seconds =
      static_cast<std::int64_t>(p.hour) * 3600 + static_cast<std::int64_t>(p.minute) * 60 + p.second;
  return static_cast<double>(days) + static_cast<double>(seconds) / kSecondsPerDay;
}

Parts to_parts(double days) {
  if (std::isnan(days)) return Parts{};
  if (days > kMaxDays) days = kMaxDays;
  if (days < -kMaxDays) days = -kMaxDays;
  // To the nearest second, so that 12:00 stored as 0.49999999999 still reads as 12:00:00.
  const auto total = static_cast<std::int64_t>(std::llround(days * kSecondsPerDay));
  const std::int64_t day = floor_div(total, kSecondsPerDay);
  const std::int64_t secs = total - day * kSecondsPerDay;
  const Civil c = civil_from_days(day - kUnixEpochDays);
  Parts p;
  p.year = static_cast<int>(c.year);
  p.month = c.month;
  p.day = c.day;
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>(secs / 60 % 60);
  p.second = static_cast<int>(secs % 60);
  return p;
}

std::optional<double> from_iso(std::string_view text) {
  Parts p;
  if (!digits(text, 4, p.year) || !literal(text, '-') || !digits(text, 2, p.month) || !literal(text, '-') ||
      !digits(text, 2, p.day) || !literal(text, 'T') || !digits(text, 2, p.hour) || !literal(text, ':') ||
      !digits(text, 2, p.minute) || !literal(text, ':') || !digits(text, 2, p.second)) {
    return std::nullopt;
  }
  if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > days_in_month(p.year, p.month) || p.hour > 23 ||
      p.minute > 59 || p.second > 59) {
    return std::nullopt;
  }
  int offset_minutes = 0;
  if (literal(text, 'Z')) {
    // UTC as written.
  } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    const int sign = text.front() == '+' ? 1 : -1;
    text.remove_prefix(1);
    int oh = 0, om = 0;
    if (!digits(text, 2, oh) || !literal(text, ':') || !digits(text, 2, om) || oh > 23 || om > 59) {
      return std::nullopt;
    }
    offset_minutes = sign * (oh * 60 + om);
  } else {
    return std::nullopt;
  }
  if (!text.empty()) return std::nullopt;
  // The text gives local time at the offset; the value is UTC.
  p.minute -= offset_minutes;
  return from_parts(p);
}

std::string to_iso(double days) {
  const Parts p = to_parts(days);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", p.year, p.month, p.day, p.hour, p.minute,
                p.second);
  return buf;
}

double system_now() {
  using namespace std::chrono;
  // system_clock counts Unix time, which is UTC whatever the device's time zone.
  const auto since_epoch = duration<double>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(kUnixEpochDays) + since_epoch / kSecondsPerDay;
}

int compare(double a, double b) {
  if (std::fabs(a - b) <= kEqualDays) return 0;
  return a < b ? -1 : 1;
}

}  // namespace engine::date
