// Lists: what the chunk chain and the piggy-bank amounts rely on, and the text form that
// carries a list inside one save-file value.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/data/list.h"

namespace engine::ds {
namespace {

// The string holds a zero byte at its start, so it must be handled by its size. The counter is an
// int because a char could never reach 256.
std::string all_bytes() {
  std::string s;
  for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
  return s;
}

TEST(DataList, EditsKeepOrderAndRefuseOutOfRange) {
  List list;
  list.push_back("level_480_480_999");
  list.push_back(3.5);
  // Goes in before index 1 and moves 3.5 up to index 2.
  EXPECT_TRUE(list.insert(1, "level_480_224_2"));
  EXPECT_TRUE(list.insert(3, 7));  // At the end.
  // The list has four entries, so 4 would be the last index insert accepts.
  EXPECT_FALSE(list.insert(5, 8));
  EXPECT_EQ(list, (List{"level_480_480_999", "level_480_224_2", 3.5, 7}));

  EXPECT_TRUE(list.set(2, "x"));
  // Unlike insert, set needs an entry that exists, so an index equal to the size is refused.
  EXPECT_FALSE(list.set(4, "y"));
  EXPECT_TRUE(list.erase(0));
  EXPECT_FALSE(list.erase(3));
  EXPECT_EQ(list, (List{"level_480_224_2", "x", 7}));

  EXPECT_EQ(list.at(1), Value("x"));
  // Reading past the end gives an empty optional, and number does the same for an entry of the
  // wrong kind.
  EXPECT_EQ(list.at(3), std::nullopt);
  EXPECT_EQ(list.number(2), 7.0);
  EXPECT_EQ(list.number(0), std::nullopt);  // A text is not a number.
  EXPECT_EQ(list.number(9), std::nullopt);

  list.clear();
  EXPECT_TRUE(list.empty());
}

// The number 5 is found at index 1, not at its second place 3, and the text "5" is a different
// value with its own index 2.
TEST(DataList, FindGivesFirstMatchAndTellsNumberFromText) {
  List list{"a", 5, "5", 5};
  EXPECT_EQ(list.find(5), 1u);
  EXPECT_EQ(list.find("5"), 2u);
  EXPECT_EQ(list.find("b"), std::nullopt);
}

TEST(DataList, PiggyAmountsReadBackAsTheSameFiveWholeNumbers) {
  List amounts{104, 118, 127, 140, 163};
  auto back = List::read(amounts.write());
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(back->number(i), amounts.number(i));
}

TEST(DataList, TextFormRoundTripsEveryValueExactly) {
  const double inf = std::numeric_limits<double>::infinity();
  // The numbers cover both zeros, the smallest and largest doubles and the infinities.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value stored and compared is
  // its rounded neighbour. The texts contain the form's own quotes, backslashes, commas and
  // brackets, plus bytes outside ASCII.
  const std::vector<Value> values = {0.0,
                                     -0.0,
                                     1.0,
                                     -1.0,
                                     0.1,
                                     1.0 / 3.0,
                                     -2.5e-300,
                                     std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::lowest(),
                                     9007199254740993.0,
                                     inf,
                                     -inf,
                                     "",
                                     "plain text",
                                     "quote \" and backslash \\",
                                     "(,)",
                                     "line\nbreak\r\ttab",
                                     all_bytes(),
                                     "\xc3\xa9t\xc3\xa9"};
  List list;
  for (const auto& v : values) list.push_back(v);
  auto back = List::read(list.write());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, list);
  // Equal doubles hide the sign of zero.
  EXPECT_TRUE(std::signbit(back->number(1).value()));

  // An empty list has a valid form of its own and must not be mistaken for a failed read.
  EXPECT_EQ(List::read(List{}.write()), List{});
}

TEST(DataList, TextFormIsOneLineOfPrintableCharacters) {
  const std::string text = List{all_bytes(), 1.5}.write();
  for (char c : text) {
    // The cast makes bytes compare as 0 to 255, whether or not char is signed.
    EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    EXPECT_LE(static_cast<unsigned char>(c), 0x7e);
  }
}

TEST(DataList, ReadRejectsMalformedForms) {
  // A valid form is the header, then items in brackets with commas between them: n and a number,
  // or t and a quoted text. The reader takes only the spelling the writer would produce, so even
  // readable numbers such as "01" or "1e2" are refused.
  const char* bad[] = {
      "",
      "zh-list/1",
      "zh-list/1(",
      "zh-list/1(,)",
      "zh-list/1(n1,)",
      "zh-list/1(n1 n2)",
      "zh-list/1(n1))",
      "zh-list/1(n1) ",
      " zh-list/1(n1)",
      "zh-list/2(n1)",
      "zh-stack/1(n1)",
      "zh-list/1(x1)",
      "zh-list/1(n)",
      "zh-list/1(n1.)",         // not the writer's spelling
      "zh-list/1(n.5)",         //
      "zh-list/1(n1e2)",        //
      "zh-list/1(n+1)",         //
      "zh-list/1(n01)",         //
      "zh-list/1(nabc)",        //
      "zh-list/1(t\"a)",        // unterminated text
      "zh-list/1(t\"a\\q\")",   // unknown escape
      "zh-list/1(t\"\\x4\")",   // short escape
      "zh-list/1(t\"\\x0A\")",  // upper-case hex is not the writer's
      "zh-list/1(t\"\\x41\")",  // a plain letter is never escaped
      "zh-list/1(t\"a\nb\")",   // raw line break
      "zh-list/1(ta)",
      "[104, 118, 127, 140, 163]",
  };
  for (const char* text : bad) EXPECT_EQ(List::read(text), std::nullopt) << text;
}

TEST(DataList, EveryCutOffFormIsRejected) {
  // The text item holds a comma and a closing bracket. A cut right after that bracket looks
  // finished, but it lies inside the quotes and must be refused.
  const std::string text = List{104, "a,b)c", -0.25, ""}.write();
  for (std::size_t n = 0; n < text.size(); ++n) {
    EXPECT_EQ(List::read(std::string_view(text).substr(0, n)), std::nullopt) << n;
  }
}

// Even rounds use the form's own characters and odd rounds use arbitrary bytes. Every fourth
// round, which is also an even one, gets a valid header in front so that the reader gets as far as
// the items.
TEST(DataList, ArbitraryBytesNeverCrashTheReader) {
  std::mt19937 gen(20260131);  // Only a source of junk; no result depends on its sequence.
  const std::string alphabet = "zh-list/1(),nt\"\\x0123456789abcdef.e+-inf";
  for (int round = 0; round < 20000; ++round) {
    std::string junk(gen() % 40, '\0');
    const bool from_alphabet = round % 2 == 0;
    for (auto& c : junk) {
      c = from_alphabet ? alphabet[gen() % alphabet.size()] : static_cast<char>(gen() & 0xff);
    }
    if (round % 4 == 0) junk.insert(0, "zh-list/1(");
    auto list = List::read(junk);
    // Whatever it accepts must be exactly what it would write.
    if (list) {
      // Most junk is refused, which is fine. What is accepted must be written back byte for byte,
      // so each list has exactly one text form.
      EXPECT_EQ(list->write(), junk);
    }
  }
}

}  // namespace
}  // namespace engine::ds
