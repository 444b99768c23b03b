#include <gmock/gmock.h>

#include <map>

#include "challenges/cards/open_cards.h"
#include "challenges/framework/ui_companion_message.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "tests/games/numbers/sets_play.h"
#include "tools/drive/driver/sight.h"

namespace brinko::sets {
namespace {

using sum_sets::Challenge_MAT_VIS_1_Sum_Sets;

// A right total credits the addends of its own question, and the banner's touch ends with the
// game.
TEST(SumSets, ATotalCreditsOnlyItsOwnAddendsAndTheBannerForgetsTheGame) {
  drive::AppDriver driver;
  std::vector<NumberEquation> asked;
  PlayLooking<Challenge_MAT_VIS_1_Sum_Sets>(
      driver, "MAT_VIS_2_Sum_Sets", 3,
      [&](const Challenge_MAT_VIS_1_Sum_Sets& game) { asked.push_back(game.current); });
  asked.pop_back();  // The third board is only seen.
  std::map<std::string, int> successes;
  std::map<std::string, int> attempts;
  for (const NumberEquation& equation : asked) {
    const std::string first = std::to_string(equation.first);
    const std::string second = std::to_string(equation.second);
    // The first set, both sets together, and the total.
    successes[first] += 3;
    successes[second] += 2;
    attempts[first] += 3;
    attempts[second] += 2;
  }
  ACUnique* card = OpenCards::GetUniqueAchievementCard("UAC_SDC610");
  ASSERT_NE(card, nullptr);
  for (const auto& [question, expected] : successes) {
    const QuestionData* data = card->FindQuestion(question);
    ASSERT_NE(data, nullptr) << question;
    EXPECT_EQ(data->scsObtained, expected) << question;
    EXPECT_EQ(data->atsObtained, attempts[question]) << question;
  }

  const Ref<Button> bannerButton = UICompanionMessage::Instance().bannerMessage->Get<Button>();
  ASSERT_TRUE(bannerButton);
  EXPECT_TRUE(bannerButton->onClick.HasListeners());
  drive::ReturnToMain(driver);
  EXPECT_FALSE(bannerButton->onClick.HasListeners());
  EXPECT_EQ(UICompanionMessage::Instance().bannerMessage->LocalScale(), Vec3(1));
}

/// The first board of the sum of sets, ready for the child.
const Challenge_MAT_VIS_1_Sum_Sets& FirstBoard(drive::AppDriver& driver, const std::string& slug) {
  drive::EnterActivity(driver, slug);
  drive::Play play(driver, slug, false);
  const auto& game = play.Find<Challenge_MAT_VIS_1_Sum_Sets>();
  driver.WaitFor([&] { return game.IsAsking(); }, 30);
  return game;
}

// A card is judged where it is let go: passing over its set first counts for nothing, and one let
// go at once goes back to its own place.
TEST(SumSets, ACardCountsWhereItIsLetGo) {
  drive::AppDriver driver;
  const auto& game = FirstBoard(driver, "MAT_VIS_1_Sum_Sets");
  const Ref<Object> card = game.cards->Find(std::to_string(game.current.first));
  const Vec3 home = card->LocalPosition();
  driver.Press(drive::Driver::PointOn(card));
  driver.MoveTo(drive::Driver::PointOn(game.groups[0]->zone), 0.3f);
  // Below the set, where nothing takes a card.
  const Rect set = *drive::SeenRect(*game.groups[0]->zone);
  driver.MoveTo(set.Center() + Vec2(0, set.size.y), 0.3f);
  driver.Release();
  driver.Wait(0.5f);
  EXPECT_EQ(game.correctCount, 0);
  EXPECT_FALSE(game.groups[0]->answered);
  EXPECT_NEAR(glm::distance(card->LocalPosition(), home), 0, 0.01f);

  const Ref<Object> other = game.cards->Dealt().back();
  const Vec3 otherHome = other->LocalPosition();
  driver.Press(drive::Driver::PointOn(other));
  driver.Release();
  driver.Wait(0.5f);
  EXPECT_NEAR(glm::distance(other->LocalPosition(), otherHome), 0, 0.01f);
}

// The banner shrinks once the child is asked to count, and its portrait with it: its text, which
// ran under the portrait ("ach group"), stays clear of it on both screens in every language.
TEST(SumSets, TheShrunkBannersTextStaysClearOfThePortrait) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const char* language : {"ES", "EN", "PT"}) {
      SCOPED_TRACE(fmt::format("{} on {} px", language, screen.pixels.x));
      drive::AppDriver driver({.driver = {.screen = screen}, .language = language});
      FirstBoard(driver, "MAT_VIS_1_Sum_Sets");
      const UICompanionMessage& banner = UICompanionMessage::Instance();
      // Said, then shrunk over a second.
      driver.WaitFor([&] { return banner.bannerMessage->LocalScale().x < 0.6f; }, 20);
      driver.Wait(1.2f);
      ASSERT_LT(banner.bannerMessage->LocalScale().x, 0.6f);
      const Rect text = *Ui::VisibleRect(*banner.textMessage->object);
      const Rect portrait = *Ui::VisibleRect(*banner.contRect->Find("Circle"));
      EXPECT_GT(text.min.x, portrait.Max().x) << drive::TextOf(*banner.textMessage->object);
      EXPECT_GT(text.size.x, 0);
    }
  }
}

// When both sets hold as many, a set that has its number takes no second card: the other set
// does.
TEST(SumSets, EqualSetsEachTakeOneCard) {
  bool met = false;
  for (uint64_t seed = 1; seed <= 12 && !met; ++seed) {
    drive::AppDriver driver({.driver = {.seed = seed}});
    const auto& game = FirstBoard(driver, "MAT_VIS_2_Sum_Sets");
    if (game.current.first != game.current.second) continue;
    met = true;
    const std::string number = std::to_string(game.current.first);
    driver.Drag(game.cards->Find(number), game.groups[0]->zone);
    driver.Wait(0.5f);
    ASSERT_TRUE(game.groups[0]->answered);
    driver.Drag(game.cards->Find(number), game.groups[0]->zone);
    driver.Wait(0.5f);
    EXPECT_EQ(game.correctCount, 1);
    EXPECT_FALSE(game.groups[1]->answered);
    driver.Drag(game.cards->Find(number), game.groups[1]->zone);
    driver.Wait(0.5f);
    EXPECT_EQ(game.correctCount, 2);
    EXPECT_TRUE(game.groups[1]->answered);
  }
  EXPECT_TRUE(met);
}

}  // namespace
}  // namespace brinko::sets
