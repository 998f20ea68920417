#include "frontend/share/share_texts.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
std::string whole(double n) {
  if (!std::isfinite(n)) return "0";
  return std::to_string(std::llround(n));
}
}  // namespace

std::string high_score_text(double hi_score) {
  return "My high score is " + whole(hi_score) + " in #zorbelhop";
}

std::string unlocked_text(std::string_view title) {
  std::string name(title);
  std::replace(name.begin(), name.end(), '#', ' ');
  return "I just unlocked " + name + " in #zorbelhop";
}

std::string won_coins_text(double coins) {
  return "I just won " + whole(coins) + "coins in #zorbelhop";
}

std::string piggy_text(double pay_amount) {
  return "I just got " + whole(pay_amount) + " coins from the Piggy Bank in #zorbelhop";
}

}  // namespace frontend
