/*
 * Plays each listed game until it reports a wrong answer, then checks that exactly one mark is
 * seen shortly afterwards and none two seconds later.
 */
#include <gtest/gtest.h>

#include "challenges/framework/challenge_signals.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::drive {
namespace {

using WrongAnswer = testing::TestWithParam<std::string>;

// A child who cannot hear the wrong sound must still see where the answer was wrong.
TEST_P(WrongAnswer, ShowsACrossWhereTheChildErredThatGoesBeforeTheNextTry) {
  AppDriver driver;
  Play play(driver, GetParam(), true);
  EnterActivity(driver, play.slug);
  struct Ear final : Referable {
  } ear;
  bool erred = false;
  // Once set, the flag stays set, even if a right answer follows within the same move.
  ChallengeSignals::Instance().answered.Connect(ear, [&](bool correct) { erred |= !correct; });
  const Move& move = Player::For(play.slug);
  // One move may not complete an answer, so moves are repeated until the signal reports an error.
  driver.Until(
      [&] {
        move(play);
        return erred;
      },
      "a wrong answer");
  driver.Wait(0.3f);
  EXPECT_EQ(Count(FindSeen("WrongMark")), 1);
  driver.Wait(2);
  EXPECT_TRUE(FindSeen("WrongMark").empty());
}

// Each slug runs as a test of its own, with a new driver.
INSTANTIATE_TEST_SUITE_P(Games, WrongAnswer,
                         testing::Values("LIN_KIN_Read_Relation_Words_1",
                                         "LIN_KIN_Read_Relation_Words_2",
                                         "MAT_VIS_Addition_Up_To_20", "LIN_VIS_Dobble_1",
                                         "LIN_VIS_Face_Parts_1", "LIN_VIS_Body_Parts_1"));

}  // namespace
}  // namespace brinko::drive
