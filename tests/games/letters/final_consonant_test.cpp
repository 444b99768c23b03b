/*
 * Checks the word tables of a game about final sounds for both country settings, then plays it
 * once as CL and once as MX. The parameterised tests share a fixture that holds the app driver and
 * the play; they read the live game object through the play and compare its state with the answers
 * logged while it was driven.
 */
#include "games/letters/final_consonant/final_consonant.h"

#include <gmock/gmock.h>

#include "core/country.h"
#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using namespace final_consonant;
using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Final_Consonant_Sound_1;

constexpr char kSlug[] = "LIN_VIS_Final_Consonant_Sound_1";

TEST(FinalConsonantTables, EveryTargetIsShownAsItIsSaidAndEndsInRWhileNoDistractorDoes) {
  drive::AppDriver driver;
  for (const bool chile : {true, false}) {
    const std::vector<Target> targets = Targets(chile);
    EXPECT_EQ(Count(targets), 6);
    for (const auto& [id, word] : targets) {
      const Text name = Texts::GetTextNameCharacter(id);
      EXPECT_TRUE(name.EqualsIgnoreCase(word)) << id << " is said " << name.Utf8();
      EXPECT_EQ(name.Last(), "r") << id;
    }
    for (const std::string& id : Distractors())
      EXPECT_NE(Texts::GetTextNameCharacter(id).Last(), "r") << id;
  }
}

class FinalConsonantPlay : public testing::TestWithParam<const char*> {
 protected:
  // Members are built before this body runs, so the driver already exists when the country is set;
  // the activity is entered later, inside the test.
  FinalConsonantPlay() { Country::Set(GetParam()); }

  drive::AppDriver driver;
  drive::Play play{driver, kSlug, true};
};

INSTANTIATE_TEST_SUITE_P(Countries, FinalConsonantPlay, testing::Values("CL", "MX"));

TEST_P(FinalConsonantPlay, BothAnswersAreRecordedUnderTheWordToBeFound) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  // Card, question, attempts, successes: the play answers wrong once and then right, so two
  // attempts hold one success.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_LISFCR", game.currentOptionId, 2, 1}));
  // The recorded id must be free of a _cl suffix in the CL run too.
  EXPECT_EQ(game.currentOptionId.find("_cl"), std::string::npos);
  const std::vector<Target> targets = Targets(std::string_view(GetParam()) == "CL");
  EXPECT_THAT(targets, testing::Contains(game.shown));
}

TEST_P(FinalConsonantPlay, ATouchWhileTheCardsAreNamedIsIgnoredAndTheRightCardStillCounts) {
  drive::EnterActivity(driver, kSlug);
  const Game& game = play.Find<Game>();
  // They show once the second instruction has been said, and are named first.
  driver.Until([&] { return game.text2->object->IsActive() && game.cards->object->IsActive(); },
               "the cards");
  driver.Wait(0.1f);
  ASSERT_FALSE(game.IsAsking());
  Ref<ChallengeCard> right;
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (card->IsCorrect()) right = card;
  }
  ASSERT_TRUE(right);
  driver.Tap(right->object);
  driver.Wait(0.2f);
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  EXPECT_FALSE(right->IsDone());
  driver.Until([&] { return game.IsAsking(); }, "the question");
  driver.Tap(right->object);
  driver.Wait(0.2f);
  // One attempt and one success: had the early tap on this same card counted, there would be two
  // attempts.
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(LoggedAnswer{"UAC_LISFCR", game.currentOptionId, 1, 1}));
}

}  // namespace
}  // namespace brinko
