/*
 * Drops the same wrong conjunction on the card three times and checks that the game closes the
 * board and returns with another picture.
 */
#include "games/grammar/conjunctions/conjunctions.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"

namespace brinko {
namespace {

TEST(SentenceGames, TheThirdWrongConjunctionBringsAnotherSentence) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Identify_Conjunctions");
  drive::Play play(driver, "LIN_VIS_Identify_Conjunctions", false);
  const auto& game = play.Find<conjunctions::Challenge_LIN_VIS_Identify_Conjunctions>();
  driver.Wait(1);
  driver.Until([&] { return game.IsAsking(); }, "the board");
  const std::string first = game.current.picture;
  // The board has to be asking before each drag, so the first two misses must leave it open.
  // "para" must not fit the first sentence.
  for (int tries = 0; tries < 3; ++tries) {
    ASSERT_TRUE(game.IsAsking());
    driver.Drag(game.options->Find("para"), game.card);
    driver.Wait(0.5f);
  }
  EXPECT_FALSE(game.IsAsking());
  driver.Until([&] { return game.IsAsking(); }, "the next board");
  EXPECT_NE(game.current.picture, first);
}

}  // namespace
}  // namespace brinko
