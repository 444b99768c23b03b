/*
 * Checks the game in which a word's syllables are counted by choosing a number card. After a check
 * that each round has a single right number, the tests play the activities to see what is recorded
 * and what a mistake costs in the level bar. The last one goes through the turns of every variant
 * on two screen shapes to compare the place of the picture with that of the tiles.
 */
#include "games/syllable_building/count_syllables/count_syllables.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge.h"
#include "challenges/framework/level_bar_challenge.h"
#include "platform/scene/screen.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::count_syllables {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_MAT_Count_Syllables;

TEST_F(SyllableGames, EachWordToCountHasOneRightNumberBesideEnoughWrongOnes) {
  for (const Variant& variant : Variants()) {
    for (const kit::WordRound& round : Rounds(variant)) {
      EXPECT_THAT(round.right, testing::SizeIs(1)) << variant.slug << " " << round.label;
    }
  }
}

TEST_F(SyllableGames, EachActivityRecordsAWrongAndARightNumberOnItsOwnCardUnderTheWordAsked) {
  ExpectAWrongAndARightAnswerOnEachCard<Game>({{"LIN_MAT_Count_Syllables_1", "UAC_RSDIM1"},
                                               {"LIN_MAT_Count_Syllables_2", "UAC_RSDIM2"},
                                               {"LIN_MAT_Count_Syllables_3", "UAC_RSDIM3"}});
}

TEST_F(SyllableGames, AWrongNumberTakesBackTheLevelsWinsAndAsksTheSameWordAgain) {
  // Leaves the first word answered after one wrong and one right choice, hence the record of 2
  // tries and 1 right.
  const Game& game = AnswerOnce<Game>("LIN_MAT_Count_Syllables_2");
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_RSDIM2", game.CurrentWord().idNormalized, 2, 1}));
  UntilNextTurn(game);
  // The level must hold a win at this point, or the fall to 0 checked below would prove nothing.
  EXPECT_EQ(Challenge::LevelBar().infoLevels[0].wins, 1);

  // Copied before the tap, so that it can be compared with whatever word is current once the game
  // asks again.
  const std::string asked = game.CurrentWord().id;
  for (const Ref<Object>& card : game.numbers->Dealt()) {
    if (!card->Get<Count_Syllables_Number>()->isCorrect) {
      driver.Tap(card);
      // Stops after one wrong card, as a second tap would be another answer.
      break;
    }
  }
  // Read straight after the tap with no wait between, so the win has to be gone before the
  // syllables are heard.
  EXPECT_EQ(Challenge::LevelBar().infoLevels[0].wins, 0);
  EXPECT_FALSE(game.IsAsking()) << "the syllables are heard first";
  UntilNextTurn(game);
  EXPECT_EQ(game.CurrentWord().id, asked);
}

// Every word's 3D object stands clear above its letter tiles on either screen: on the tablet's
// shorter board the dinosaur's feet came down onto them.
TEST(CountingBoards, EveryWordsPictureStandsClearAboveItsTilesOnEitherScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const Variant& variant : Variants()) {
      // Built anew for each variant, because the screen shape is fixed when the driver is made.
      drive::AppDriver driver({.driver = {.screen = screen}});
      drive::Play play(driver, std::string(variant.slug), false);
      drive::EnterActivity(driver, play.slug);
      const Game& game = play.Find<Game>();
      // The check runs on every turn, and its message names the variant, the screen and the word,
      // so a failure points to a single board.
      OnEachTurn(play, game, [&] {
        ExpectThePictureAboveTheWord(
            *game.objectView, *game.row->object,
            fmt::format("{} on {} units, {}", variant.slug, screen.units, game.CurrentWord().id));
      });
    }
  }
}

}  // namespace
}  // namespace brinko::count_syllables
