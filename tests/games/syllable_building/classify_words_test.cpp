/*
 * Checks the game of dropping word pills into buckets, in both of its activities. The first test
 * proves from the rounds alone that each word has a single right bucket. The others play: one
 * counts what a wrong and a right drop record, and two measure buckets and pills on the phone's
 * screen. Levels count from zero in the game and from one in the failure messages.
 */
#include "games/syllable_building/classify_words/classify_words.h"

#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::classify_words {
namespace {

using testing::SizeIs;
using Game = Challenge_LIN_KIN_Classify_Words_Syllables_1;

TEST_F(SyllableGames, EachWordToClassifyFitsExactlyOneBucketOfItsLevel) {
  for (const Variant& variant : Variants()) {
    for (const kit::WordRound& round : Rounds(variant)) {
      EXPECT_THAT(round.right, SizeIs(1)) << variant.slug << " " << round.label;
    }
  }
}

TEST_F(SyllableGames, BothActivitiesRecordEachDropOnTheirOwnCardUnderThePillsId) {
  for (const auto& [slug, card] : {std::pair{"LIN_KIN_Classify_Words_Syllables_1", "UAC_CAWSY1"},
                                   std::pair{"LIN_KIN_Classify_Words_Syllables_2", "UAC_CAWSY2"}}) {
    const auto& game = AnswerOnce<Challenge_LIN_KIN_Classify_Words_Syllables_1>(slug);
    // The ids are taken from the pills on the board, so a record under any other name fails below.
    std::set<std::string> ids;
    for (const Ref<Object>& pill : game.pills->Dealt())
      ids.insert(pill->Get<WordPill>()->id);
    // Summed over all records, since the wrong and the right drop may concern different pills and
    // so stand in separate entries.
    int attempts = 0, successes = 0;
    for (const drive::LoggedAnswer& answer : answers) {
      EXPECT_EQ(answer.card, card);
      EXPECT_TRUE(ids.contains(answer.question)) << answer.question;
      attempts += answer.attempts;
      successes += answer.successes;
    }
    EXPECT_EQ(attempts, 2) << slug << ": one wrong drop, one right";
    EXPECT_EQ(successes, 1) << slug;
    // Both activities share one driver, so the first is left before the second is entered.
    drive::ReturnToMain(driver);
  }
}

TEST(ClassifyOnThePhone, TheThreeBucketsOfTheSecondLevelFillItsWidth) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::Play play(driver, "LIN_KIN_Classify_Words_Syllables_2", false);
  drive::EnterActivity(driver, play.slug);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "the second level");
  ExpectBucketsFillThePhone(game.buckets->Dealt());
}

// On the phone the word pills of every level stand a finger's width clear of its sides, the
// longest words ("mayonesa", "desayuno") among them.
TEST(ClassifyOnThePhone, EveryLevelsPillsStandClearOfItsSides) {
  constexpr float kMargin = 20;
  for (const Variant& variant : Variants()) {
    const std::string slug(variant.slug);
    drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
    drive::Play play(driver, slug, false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    // One session goes through the levels in order, since a later level is reached only by playing
    // the earlier ones.
    for (int level = 0; level < static_cast<int>(variant.levels.size()); ++level) {
      drive::PlayUntil(
          play, [&] { return game.CurrentLevel() == level && game.IsAsking(); }, "the level");
      const float width = Screen::Size().x;
      for (const Ref<Object>& pill : game.pills->Dealt()) {
        // A pill that is not active takes no room on the screen, so its place says nothing about
        // the margin.
        if (!pill->IsActive()) continue;
        const Rect rect = Ui::ScreenRect(*pill);
        EXPECT_GE(rect.min.x, kMargin) << slug << " level " << level + 1;
        EXPECT_LE(rect.Max().x, width - kMargin) << slug << " level " << level + 1;
      }
    }
  }
}

}  // namespace
}  // namespace brinko::classify_words
