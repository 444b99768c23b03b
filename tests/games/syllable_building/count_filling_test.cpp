/*
 * Checks the syllable counting game in which circles are painted, one for each syllable of the
 * word asked. The rounds are first checked as data for every variant and both country settings,
 * then the tests play the activities to see how circles painted in and out of turn are recorded.
 * The last test runs every variant on a phone and a tablet screen to check that picture and letter
 * tiles stay apart.
 */
#include "games/syllable_building/count_filling/count_filling.h"

#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::count_filling {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_MAT_Count_Syllables_Filling_1;

TEST_F(SyllableGames, EachWordToPaintFillsOneCircleASyllableInEitherCountry) {
  for (const Variant& variant : Variants()) {
    for (const bool chile : {true, false}) {
      for (const kit::WordRound& round : Rounds(variant, chile)) {
        SCOPED_TRACE(fmt::format("{} {} {}", variant.slug, round.label, chile));
        // A round with nothing to paint would pass the equality below, with 0 on both sides, so it
        // is ruled out here.
        EXPECT_GE(round.needed, 1);
        EXPECT_EQ(Count(round.right), round.needed) << "five circles hold all its syllables";
      }
    }
  }
  // Collects the round labels of the second variant, where one level 3 word depends on the
  // country: the gramophone in Chile, the microphone elsewhere.
  const auto labels = [](bool chile) {
    std::vector<std::string> names;
    for (const kit::WordRound& round : Rounds(Variants()[1], chile))
      names.push_back(round.label);
    return names;
  };
  EXPECT_THAT(labels(true), testing::Contains("level 3 gramophone"));
  EXPECT_THAT(labels(false), testing::AllOf(testing::Contains("level 3 microphone"),
                                            testing::Not(testing::Contains("level 3 gramophone"))));
}

// A circle painted out of turn, and then the next one filled, under the word asked.
TEST_F(SyllableGames, EachActivityRecordsItsCirclesOnItsOwnCardUnderTheWordAsked) {
  ExpectAWrongAndARightAnswerOnEachCard<Game>({{"LIN_MAT_Count_Syllables_Filling_1", "UAC_CSF1"},
                                               {"LIN_MAT_Count_Syllables_Filling_2", "UAC_CSF2"},
                                               {"LIN_MAT_Count_Syllables_Filling_3", "UAC_CSF3"},
                                               {"LIN_MAT_Count_Syllables_Filling_4", "UAC_CSF4"}});
}

TEST_F(SyllableGames, PaintingACircleOutOfTurnIsWrongAtOnceAndTheNextOneShowsItsHint) {
  play.emplace(driver, "LIN_MAT_Count_Syllables_Filling_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  UntilNextTurn(game);
  // A copy in dealing order, kept for the whole test. Circle 0 is the one due first, so pressing
  // circle 1 is out of turn.
  const std::vector<Ref<Object>> circles = game.holes->Dealt();
  // A press rather than a tap: the finger is still down when the record is read, which shows that
  // the mistake counts before any release.
  driver.Press(drive::Driver::PointOn(circles[1]));
  driver.Step(2);
  const std::string word = game.CurrentWord().idNormalized;
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_CSF1", word, 1, 0}));
  // Dragging the held finger across the wrong circle must not paint it, so its fill is still 0
  // after the release.
  driver.MoveTo(drive::Driver::PointOn(circles[1]) + Vec2(8, 8), 0.3f);
  driver.Release();
  EXPECT_EQ(circles[1]->Get<Count_Syllable_Filling_Hole>()->progressFill, 0);
  EXPECT_TRUE(circles[0]->Get<Count_Syllable_Filling_Hole>()->hint->IsActiveSelf());

  // The circle to paint is counted from 1, so a value of 2 means that the first one is done.
  drive::PlayUntil(*play, [&] { return game.currentCircleToPaint == 2; }, "the first circle");
  EXPECT_TRUE(circles[0]->Get<Count_Syllable_Filling_Hole>()->complete);
  // The right circle adds to the record of the same word, from 1 try and 0 right to 2 tries and 1
  // right.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_CSF1", word, 2, 1}));
}

// The painting games share the counting board: every word's 3D object stands clear above its
// letter tiles on either screen.
TEST(CountingBoards, EveryWordToPaintStandsClearAboveItsTilesOnEitherScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    for (const Variant& variant : Variants()) {
      // The screen is given when the driver is built, so each pairing of screen and variant gets a
      // driver of its own. `play` is declared after it and is therefore destroyed first.
      drive::AppDriver driver({.driver = {.screen = screen}});
      drive::Play play(driver, std::string(variant.slug), false);
      drive::EnterActivity(driver, play.slug);
      const Game& game = play.Find<Game>();
      OnEachTurn(play, game, [&] {
        ExpectThePictureAboveTheWord(
            *game.objectView, *game.row->object,
            fmt::format("{} on {} units, {}", variant.slug, screen.units, game.CurrentWord().id));
      });
    }
  }
}

}  // namespace
}  // namespace brinko::count_filling
