/*
 * Checks how a yes or no question finds its answer. A message box is asked first if one is set;
 * without it, or when it cannot be shown, the next scripted answer is used, and no once the script
 * has run out. The question is logged together with its answer.
 */
#include <gtest/gtest.h>

#include "services/dialog/desktop_dialog.h"
#include "services/dialog/fake_dialog.h"

namespace services {
namespace {

TEST(DesktopDialog, HeadlessAnswersAreTakenInTurnThenNo) {
  CallLog calls;
  DesktopDialog dialog{calls};
  EXPECT_FALSE(dialog.ask("", "Rate me?"));  // nothing scripted
  dialog.script_answer(true);
  dialog.script_answer(false);
  dialog.script_answer(true);
  EXPECT_TRUE(dialog.ask("", "Rate me?"));
  EXPECT_FALSE(dialog.ask("", "Rate me?"));
  EXPECT_TRUE(dialog.ask("", "Rate me?"));
  EXPECT_FALSE(dialog.ask("", "Rate me?"));
}

TEST(DesktopDialog, AWindowsMessageBoxAnswersWhenItCanBeShown) {
  CallLog calls;
  DesktopDialog dialog{calls};
  // The script says no while the box says yes, so the result tells which of them answered.
  dialog.script_answer(false);
  std::vector<std::string> shown;
  std::optional<bool> box_answer = true;
  // Captures by reference, so changing box_answer later changes what this same asker returns.
  dialog.set_asker([&](std::string_view, std::string_view question) {
    shown.emplace_back(question);
    return box_answer;
  });
  EXPECT_TRUE(dialog.ask("", "Rate me?"));
  // A box that cannot be shown leaves the question to the script.
  box_answer = std::nullopt;
  EXPECT_FALSE(dialog.ask("", "Game will be restored. Are you sure you want to continue?"));
  // The box is tried for both questions, even though the second could not be shown.
  EXPECT_EQ(shown.size(), 2u);
}

TEST(DesktopDialog, TheQuestionAndItsAnswerAreLogged) {
  CallLog calls;
  DesktopDialog dialog{calls};
  dialog.script_answer(true);
  dialog.ask("Title", "Rate me?");
  // A yes is logged as the number 1.
  EXPECT_EQ(to_json(calls.take()), R"([["ask","Title","Rate me?",1]])");
}

TEST(FakeDialog, KeepsEachQuestionWithItsAnswer) {
  CallLog calls;
  FakeDialog dialog{calls};
  dialog.script_answer(true);
  dialog.ask("", "Rate me?");
  // The script held one answer, so this second question falls back to no.
  dialog.ask("", "Rate me?");
  EXPECT_EQ(dialog.asked(),
            (std::vector<FakeDialog::Question>{{"", "Rate me?", true}, {"", "Rate me?", false}}));
}

}  // namespace
}  // namespace services
