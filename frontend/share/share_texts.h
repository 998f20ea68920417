#pragma once
// What the three share buttons say. Each text ends with the game's hashtag; numbers are
// written as plain whole numbers.

#include <string>
#include <string_view>

namespace frontend {

// The results screen: the best distance.
std::string high_score_text(double hi_score);
// The prize reel: a character won, by its title ("#" in a title is a line break on screen
// and a blank in the text).
std::string unlocked_text(std::string_view title);
// The prize reel: coins won.
std::string won_coins_text(double coins);
// The payday: the coins the piggy bank poured.
std::string piggy_text(double pay_amount);

}  // namespace frontend
