#include "games/grammar/integration_cards/integration_cards.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/activities.h"
#include "challenges/framework/answers.h"
#include "challenges/framework/challenge_controller.h"
#include "core/app_modes.h"
#include "tools/drive/play/player.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::integration_cards {
namespace {

TEST(IntegrationCards, EveryPhraseHasItsTrueSyllableCountAmongFiveDifferentCards) {
  const drive::AppDriver driver;
  std::vector<int> counts;
  for (const auto& phrases : {EverydayPhrases(), SeaPhrases()}) {
    for (const SylWordGroup& phrase : phrases) {
      counts.push_back(phrase.GetSyllablesTotal());
      const std::vector<int> pool = DrawPool(counts.back());
      EXPECT_THAT(pool, testing::Contains(counts.back()));
      EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), 5u);
    }
  }
  EXPECT_THAT(counts, testing::ElementsAre(4, 4, 4, 6, 6, 6, 9, 7, 8, 4, 2, 4, 6, 9, 5, 9, 9, 7));
  EXPECT_EQ(EverydayPhrases()[7].CreatePhrase(), "Tovi juega con cubos ");
}

TEST(IntegrationCards, AMissedWordCountIsRecordedButOnlyTheSyllablesWin) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Information_Integration_Cards_1", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_LIN_VIS_Information_Integration_Cards_1>();
  EXPECT_EQ(game.mode, Mode::Syl);
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{
                           "UAC_IICF1", game.currentGroup.CreatePhrase(), 2, 1}));
}

TEST(IntegrationCards, ThePartnerBookOpensFromItsPageAndCountsOnlySyllables) {
  drive::AppDriver driver;
  driver.UntilScene("Main");
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = TQMODE::VKT56;
  driver.Wait(2);
  drive::ShowTargets(driver, {"marker_zuq3_111_information_integration_cards_1"});
  driver.Wait(4);

  const std::string slug = "LIN_VIS_Information_Integration_Cards_VKT_MX";
  driver.Tap("HubButton_" + slug);
  driver.UntilScene(Activities::Find(slug)->FirstScene());
  drive::Play play(driver, slug, true);
  const auto& game = play.Find<Challenge_LIN_VIS_Information_Integration_Cards_1>();
  const drive::Move& move = drive::Player::For(slug);
  driver.Until([&] { return game.IsAsking(); }, "the first phrase");
  EXPECT_EQ(game.mode, Mode::Syl);
  EXPECT_FALSE(game.wordsDrop->IsActive());
  driver.Until(
      [&] {
        move(play);
        return Answers::Instance().moduleSuccess > 0;
      },
      "a right count");
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].card_slug, "UAC_IICF2");
  EXPECT_EQ(cards[0].options.at(0).name, game.currentGroup.CreatePhrase().Utf8());
}

}  // namespace
}  // namespace brinko::integration_cards
