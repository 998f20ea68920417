// Stacks: the column history's pages are stacks of object kinds, replayed last column first.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/data/stack.h"

namespace engine::ds {
namespace {

TEST(DataStack, LastPushedComesOutFirst) {
  Stack s;
  s.push(12);
  s.push(17);
  s.push("obj_coin");
  EXPECT_EQ(s.size(), 3u);
  // top only looks, so the pop after it still returns the same value.
  EXPECT_EQ(s.top(), Value("obj_coin"));
  EXPECT_EQ(s.pop(), Value("obj_coin"));
  EXPECT_EQ(s.pop(), Value(17));
  EXPECT_EQ(s.pop(), Value(12));
  EXPECT_TRUE(s.empty());
}

TEST(DataStack, EmptyStackGivesNothingInsteadOfFailing) {
  Stack s;
  EXPECT_EQ(s.pop(), std::nullopt);
  EXPECT_EQ(s.top(), std::nullopt);
  s.push(1);
  s.clear();
  EXPECT_EQ(s.pop(), std::nullopt);
}

TEST(DataStack, CopyIsIndependentOfTheOriginal) {
  Stack page;
  page.push(1);
  page.push(2);
  Stack copy;
  // This goes through assignment to an existing stack, not copy construction. The changes to page
  // afterwards must not show in copy, which still gives 2 and then 1.
  copy = page;
  page.pop();
  page.push(9);
  EXPECT_EQ(copy.pop(), Value(2));
  EXPECT_EQ(copy.pop(), Value(1));
  EXPECT_EQ(page.top(), Value(9));
}

TEST(DataStack, TextFormKeepsOrderAndValues) {
  Stack s;
  s.push(0.1);
  s.push("");
  s.push("a)\"\\\n");
  s.push(-1e308);
  auto back = Stack::read(s.write());
  ASSERT_TRUE(back.has_value());
  // The comparison has to come before the pop, which changes back.
  EXPECT_EQ(*back, s);
  EXPECT_EQ(back->pop(), Value(-1e308));
  EXPECT_EQ(Stack::read(Stack{}.write()), Stack{});
}

TEST(DataStack, ReadRejectsOtherFormsAndCutOffs) {
  Stack s;
  s.push(5);
  s.push("five");
  const std::string text = s.write();
  for (std::size_t n = 0; n < text.size(); ++n) {
    EXPECT_EQ(Stack::read(std::string_view(text).substr(0, n)), std::nullopt) << n;
  }
  std::string list_form = text;
  // Only the header changes and the items stay valid, so the refusal must come from the name of
  // the form: a list cannot be read as a stack.
  list_form.replace(0, list_form.find('('), "zh-list/1");
  EXPECT_EQ(Stack::read(list_form), std::nullopt);
  EXPECT_EQ(Stack::read(text + "x"), std::nullopt);
}

TEST(DataStack, ArbitraryBytesNeverCrashTheReader) {
  std::mt19937 gen(7);  // Only a source of junk.
  // Every round starts with a valid header, so the junk is read as items. Up to 29 bytes follow,
  // and anything accepted must be written back unchanged.
  for (int round = 0; round < 5000; ++round) {
    std::string junk = "zh-stack/1(";
    std::size_t len = gen() % 30;
    for (std::size_t i = 0; i < len; ++i) junk.push_back(static_cast<char>(gen() & 0xff));
    auto back = Stack::read(junk);
    if (back) {
      EXPECT_EQ(back->write(), junk);
    }
  }
}

}  // namespace
}  // namespace engine::ds
