// The fortune cookie's death: the second half falls apart from the body, and after a run
// short of the best a paper comes down, the gong sounds once and the halves part.
#include <cctype>
#include <string>
#include <vector>

#include "death_world.h"
#include "runner/death/fortunes.h"
#include "runner/death/obj_fortune_dead.h"
#include "runner/death/obj_forture.h"

namespace {

using zh_test::DeathWorld;

struct BestCase {
  const char* name;
  double hi_score;
  double distance;
  bool paper;
};

class FortunePaper : public ::testing::TestWithParam<BestCase> {};

TEST_P(FortunePaper, OpensExactlyWhenTheRunEndedShortOfTheBest) {
  const BestCase& c = GetParam();
  DeathWorld d("fortune");
  d.run(20);
  d.set_best(c.hi_score);
  d.ctl().run.distance = c.distance;
  d.die();
  d.w().frames(120);
  EXPECT_EQ(d.room().count<runner::obj_forture>(), c.paper ? 1 : 0);
  EXPECT_EQ(d.plays("snd_gong"), c.paper ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, FortunePaper,
                         ::testing::Values(BestCase{"short", 50, 3, true}, BestCase{"tie", 3, 3, false},
                                           BestCase{"new_best", 2, 3, false},
                                           BestCase{"first_run", 0, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Fortune, TheHalvesFallApartTurningOppositeWays) {
  DeathWorld d("fortune");
  d.run(20);
  d.die();
  d.w().frames(60);
  const auto* half = d.room().first<runner::obj_fortune_dead>();
  ASSERT_NE(half, nullptr);
  EXPECT_NEAR(half->image_angle, -90, 1e-3);
  EXPECT_NEAR(d.body()->image_angle, 90, 1e-3);
  EXPECT_EQ(half->image_index, 1);
  EXPECT_EQ(d.body()->image_index, 0);
}

TEST(Fortune, TheGongSoundsOnceAndTheHalvesPartAsTheyShould) {
  DeathWorld d("fortune");
  d.run(20);
  d.set_best(100);
  d.die();
  for (int f = 0; f < 60 && d.room().count<runner::obj_forture>() == 0; ++f) d.w().frame();
  auto* paper = d.room().first<runner::obj_forture>();
  ASSERT_NE(paper, nullptr);
  engine::RecordingCanvas& canvas = d.record();
  // Until it has come down to the middle of the view it stays closed.
  while (paper->a == 0) {
    EXPECT_EQ(paper->xx, 0);
    d.w().frame();
  }
  const engine::View& v = d.room().view(1);
  EXPECT_GT(paper->y, v.y + v.h / 2 - 5);
  EXPECT_NEAR(paper->x, v.x + v.w / 2, 0.01) << "in the middle, as the camera settles";
  // The first parting frame was the one that sounded the gong.
  std::vector<double> xx = {paper->xx};
  std::vector<bool> text = {false};
  for (int f = 0; f < 60; ++f) {
    canvas.clear();
    d.w().frame();
    xx.push_back(paper->xx);
    const bool drew =
        canvas.drew_text(paper->str) || !canvas.calls_of(engine::DrawCall::Kind::sprite, "s_soul").empty();
    text.push_back(drew);
    if (f < 5) {
      EXPECT_DOUBLE_EQ(paper->xxx, paper->xx);
    } else {
      EXPECT_NEAR(paper->xxx, 208.68, 0.01) << "reached in the seventh parting frame, then held";
    }
  }
  EXPECT_NEAR(xx[0], 40, 1e-9);
  EXPECT_NEAR(xx[1], 76, 1e-9);
  EXPECT_NEAR(xx[2], 108.4, 1e-9);
  EXPECT_NEAR(xx.back(), 400, 1);
  // The saying shows from the seventh frame of parting, when the strip is wide enough.
  for (std::size_t f = 0; f < 6; ++f) EXPECT_FALSE(text[f]) << f;
  for (std::size_t f = 6; f < text.size(); ++f) EXPECT_TRUE(text[f]) << f;
  EXPECT_EQ(d.plays("snd_gong"), 1);
  // The halves stand `xx` either side of the paper's middle, ten times their size.
  std::vector<double> at;
  for (const auto& c : canvas.calls_of(engine::DrawCall::Kind::sprite))
    if (c.xscale == 10) at.push_back(c.x + v.x);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], paper->x - paper->xx, 1e-6);
  EXPECT_NEAR(at[1], paper->x + paper->xx, 1e-6);
}

TEST(Fortune, TheDrawnTextIsTheChosenSaying) {
  DeathWorld d("fortune");
  d.run(20);
  d.set_best(100);
  d.die();
  for (int f = 0; f < 60 && d.room().count<runner::obj_forture>() == 0; ++f) d.w().frame();
  auto* paper = d.room().first<runner::obj_forture>();
  ASSERT_NE(paper, nullptr);
  paper->entry = 0;
  paper->str = std::string(runner::kFortunes[0].text);
  engine::RecordingCanvas& canvas = d.record();
  for (int f = 0; f < 200 && paper->xxx <= 190; ++f) d.w().frame();
  canvas.clear();
  d.w().frame();
  EXPECT_TRUE(canvas.drew_text(runner::kFortunes[0].text));
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out(1);
  for (char ch : text) {
    if (ch == '#') {
      out.emplace_back();
    } else {
      out.back() += ch;
    }
  }
  return out;
}

TEST(Fortunes, FifteenSayingsAndTheSoulEachFittingThePaper) {
  DeathWorld d;
  const engine::Font& font = d.ctl().fonts.font_ex_small;
  int pictures = 0, set_apart = 0, numbers = 0;
  // The strip is 208.68 px wide either side of the middle when the text appears.
  const double paper_width = 2 * 208.68;
  for (const runner::Fortune& f : runner::kFortunes) {
    if (f.soul) {
      ++pictures;
      EXPECT_TRUE(f.text.empty());
      continue;
    }
    const auto lines = lines_of(f.text);
    EXPECT_GE(lines.size(), 1u) << f.text;
    EXPECT_LE(lines.size(), 6u) << f.text;
    bool all_numbers = lines.size() == 4;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 22u) << line;
      EXPECT_LE(font.width(line) * 4, paper_width) << line;
      for (char ch : line) {
        EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << line;
        // The small font draws these as stars, signs or the clock.
        EXPECT_EQ(std::string("'()*$=").find(ch), std::string::npos) << line;
      }
      bool three_digit_numbers = !line.empty();
      std::string word;
      for (char ch : line + " ") {
        if (ch == ' ') {
          three_digit_numbers = three_digit_numbers && word.size() == 3;
          word.clear();
        } else {
          three_digit_numbers = three_digit_numbers && std::isdigit(static_cast<unsigned char>(ch));
          word += ch;
        }
      }
      all_numbers = all_numbers && three_digit_numbers;
    }
    numbers += all_numbers ? 1 : 0;
    // A part set apart: an empty line before the last part, never first or last.
    bool apart = false;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) apart = apart || lines[i].empty();
    EXPECT_FALSE(lines.front().empty()) << f.text;
    EXPECT_FALSE(lines.back().empty()) << f.text;
    set_apart += apart ? 1 : 0;
  }
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(set_apart, 4);
  EXPECT_EQ(numbers, 1);
}

}  // namespace
