/*
 * Checks a game of feeding cookies to a monster, first its table of feedings as data and then its
 * turns through the driver. In play, each turn starts once the game is asking, and the player's
 * move is repeated until the wanted number has been eaten. The last test reads the log after one
 * answer.
 */
#include "games/numbers/monster_numbers/monster_numbers.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::monster_numbers {
namespace {

TEST(MonsterNumbers, EveryLevelHasTurnsToSpareAndAskedNumbersAmongItsCards) {
  const std::vector<Feeding> feedings = Feedings();
  for (int level = 1; level <= 3; ++level) {
    EXPECT_GT(std::ranges::count(feedings, level, &Feeding::level), 2);
  }
  for (const Feeding& feeding : feedings) {
    // Twenty cookies are enough for any turn.
    EXPECT_THAT(feeding.cookies, testing::AllOf(testing::Ge(1), testing::Le(20)));
    // Only a feeding that asks is held to two wrong numbers, neither of them its own count.
    if (!feeding.asks) continue;
    EXPECT_EQ(feeding.wrong.size(), 2u);
    EXPECT_THAT(feeding.wrong, testing::Not(testing::Contains(feeding.cookies)));
  }
}

// Each turn lays out twenty cookies in four rows of five, named by their column, and those of the
// turn before are gone; a cookie let go on the monster is eaten.
TEST(MonsterNumbers, EachTurnHasItsOwnTwentyCookies) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Monster_Numbers");
  drive::Play play(driver, "MAT_VIS_Monster_Numbers", false);
  const drive::Move& move = drive::Player::For("MAT_VIS_Monster_Numbers");
  const auto& game = play.Find<Challenge_MAT_VIS_Monster_Numbers>();
  for (int turn = 0; turn < 3; ++turn) {
    driver.WaitFor([&] { return game.IsAsking(); }, 60);
    const std::vector<Ref<MVMN_Cookie>> cookies = game.Cookies();
    ASSERT_EQ(Count(cookies), 20);
    for (int i = 0; i < 20; ++i) {
      // The index runs along the rows, so cookie 7 lies in the second row and is named 2.
      EXPECT_EQ(cookies[i]->object->name, std::to_string(i % 5));
    }
    // Read before the feeding starts, so the loop keeps to this turn's number whatever the game
    // does after the last cookie.
    const int wanted = game.current.cookies;
    for (int fed = 0; fed < wanted; ++fed) {
      const int before = game.eaten;
      move(play);
      driver.Wait(0.3f);
      EXPECT_EQ(game.eaten, before + 1);
    }
    // The last cookie ends the asking. The wait at the top of the loop relies on this to stop at
    // the next turn and not at this one.
    EXPECT_FALSE(game.IsAsking());
  }
}

TEST(MonsterNumbers, EachAnswerIsRecordedUnderTheNumberAsked) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Monster_Numbers", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_MAT_VIS_Monster_Numbers>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].card, "UAC_MVMN");
  EXPECT_EQ(answers[0].question, std::to_string(game.current.cookies));
  EXPECT_EQ(answers[0].successes, 1);
}

}  // namespace
}  // namespace brinko::monster_numbers
