/*
 * Checks the question that keeps children out of the parents' menu, first as drawn numbers and
 * then on screen. The screen tests use the fixture to work out the answer, and cover a hold that
 * is too short, a wrong card, and the same gate guarding the end of a break.
 */
#include "core/setting_keys.h"
#include "menus/parents/gate/gate_question.h"
#include "platform/storage/settings.h"
#include "shell/brinko_screen_timer.h"
#include "shell/shared_windows.h"
#include "tests/menus/parents/parents_fixture.h"

namespace brinko {
namespace {

using Gate = ParentsTest;

TEST(GateQuestion, HasItsAnswerOnceAmongFiveSmallAndThreeLargeNumbers) {
  for (int draw = 0; draw < 500; ++draw) {
    const GateQuestion question = GateQuestion::Draw();
    std::set<int> numbers(question.numbers.begin(), question.numbers.end());
    // Taking the answer out leaves the eight others to be counted alone; being distinct, they
    // cannot repeat one another.
    ASSERT_EQ(numbers.erase(question.answer), 1u);
    ASSERT_EQ(numbers.size(), 8u);
    ASSERT_EQ(std::ranges::count_if(numbers, [](int n) { return n <= 10; }), 5);
  }
}

TEST_F(Gate, OpensTheMenuOnlyForTheRightCardHeldLongEnough) {
  driver.Tap("ButtonParents");
  EXPECT_THAT(Read("Question"), testing::StartsWith("¿Cuánto es "));
  EXPECT_THAT(Read("Question"), testing::EndsWith("?"));
  const std::string answer = GateAnswer();
  // Too short to count, while the 1.6 that PassGate holds is enough.
  driver.Hold(driver.UntilReady(answer), 1.3f);
  driver.Wait(2);
  EXPECT_TRUE(Sees("Question"));

  const auto cards = drive::FindSeen("Option/Text");
  // Picks a card that is certainly wrong: the second if the first holds the answer, otherwise the
  // first.
  driver.Tap(cards[drive::TextOf(*cards[0]) == answer ? 1 : 0]);
  // The wrong tap has settled the outcome, so even a long hold on the right card closes the
  // question without opening the menu.
  driver.Hold(driver.UntilReady(answer), 2.5f);
  EXPECT_FALSE(Sees("Question"));
  EXPECT_FALSE(MenuIsOpen());

  driver.Tap("ButtonParents");
  PassGate();
  EXPECT_TRUE(MenuIsOpen());
}

TEST_F(Gate, EndsABreakOnlyWhenItIsPassed) {
  Settings::SetInt(SettingKeys::SCREEN_TIME_LIMIT, 20);
  BrinkoScreenTimer::Reset();
  driver.Tap("ButtonPlayMore");
  EXPECT_EQ(Read("WindowsAccess/Panel/Title"), "Dar más tiempo");
  // Dismissing the gate returns to the break, with the timer still stopped.
  driver.Tap("ButtonClose");
  EXPECT_TRUE(UIViewsController::IsShown(SharedWindow::BreakTime));
  EXPECT_FALSE(BrinkoScreenTimer::IsCounting());

  driver.Tap("ButtonPlayMore");
  PassGate();
  EXPECT_FALSE(UIViewsController::IsShown(SharedWindow::BreakTime));
  EXPECT_TRUE(BrinkoScreenTimer::IsCounting());
  EXPECT_FALSE(MenuIsOpen());
}

}  // namespace
}  // namespace brinko
