/*
 * Checks the bird game's tables of directions, flights and cards without the app, then plays it by
 * holding direction buttons. How long a button is held matters: a short press does nothing, a
 * longer one answers, and a very long one must not disturb the question after it.
 */
#include "games/space_time/birds/birds.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_KIN_Identify_Directions_Birds;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_KIN_Identify_Directions_Birds";

TEST(Birds, EachLevelAsksItsDirectionsInTurnAndEachHasItsOwnFlightArrowAndCard) {
  const std::set<DIRECTION> levels[] = {{DIRECTION::U, DIRECTION::D},
                                        {DIRECTION::L, DIRECTION::R},
                                        {DIRECTION::U, DIRECTION::D, DIRECTION::L, DIRECTION::R}};
  for (int level = 0; level < 3; ++level) {
    // Games count their levels from 1, the table from 0.
    BirdGame game{level + 1, BirdLevels()[level]};
    std::set<DIRECTION> asked;
    // As many calls as the level has entries make one full round, so the set must hold just the
    // level's directions.
    for (size_t i = 0; i < game.directions.size(); ++i)
      asked.insert(game.GetNewDirection());
    EXPECT_EQ(asked, levels[level]);
    // Walked again from the start.
    EXPECT_EQ(game.GetNewDirection(), game.directions.front());
  }
  std::vector<std::string> cards;
  for (const DIRECTION direction : {DIRECTION::U, DIRECTION::D, DIRECTION::L, DIRECTION::R}) {
    cards.push_back(CardOf(direction));
    EXPECT_NEAR(glm::length(FlightOf(direction)), 1, 1e-6f);
  }
  EXPECT_THAT(cards,
              testing::ElementsAre("UAC_IDEN_AR", "UAC_IDEN_AB", "UAC_IDEN_IZ", "UAC_IDEN_DE"));
  EXPECT_EQ(FlightOf(DIRECTION::U).y, 1);
  EXPECT_EQ(ArrowOf(DIRECTION::L), 180);
}

TEST(Birds, AWrongDirectionIsRecordedOnTheCardAskedAndAShortPressChoosesNothing) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking(); }, "a question");
  const DIRECTION asked = game.current.GetCurrentDirection();
  // The first level asks only up and down, so the opposite one is always wrong and has a button
  // there.
  const std::string other = asked == DIRECTION::U ? "D" : "U";
  driver.Hold(game.levels3[0]->Find(other), 0.5f);
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  driver.Hold(game.levels3[0]->Find(other), 2);
  // The card is that of the direction asked, while the question names the button that was pressed.
  EXPECT_EQ(drive::LoggedAnswers(), (std::vector<LoggedAnswer>{{CardOf(asked), other, 1, 0}}));
  EXPECT_EQ(game.current.GetCurrentDirection(), asked);
}

TEST(Birds, AButtonHeldPastTheFlightDoesNotStopTheNextQuestion) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking(); }, "a question");
  // Kept by value, because the game's current direction changes during the hold.
  const DIRECTION first = game.current.GetCurrentDirection();
  // Held on through the birds' flight and into the wait before the next question.
  driver.Hold(game.levels3[0]->Find(NameOf(first)), 7);
  driver.Until([&] { return game.IsAsking(); }, "the next question", 20);
  // With two directions asked in turn, the next one must differ.
  EXPECT_NE(game.current.GetCurrentDirection(), first);
  // The whole long hold counts as a single answer.
  EXPECT_EQ(drive::LoggedAnswers().size(), 1u);
}

}  // namespace
}  // namespace brinko::space_time
