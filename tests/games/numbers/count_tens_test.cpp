/*
 * Checks the questions of counting by tens and the bags that are dragged between a supply and a
 * tray. The first test reads the question list and the texts its cards need. The second plays up
 * to the level with the bags and then drags them itself, counting both sides after each round. The
 * last has the player answer wrongly and then rightly and reads what was recorded.
 */
#include "games/numbers/count_tens/count_tens.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::count_tens {
namespace {

TEST(CountTens, EveryQuestionOffersItsNumberOnceAmongOthersOfItsKind) {
  const drive::AppDriver driver;
  const std::vector<QuestionData> questions = Questions();
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(std::ranges::count(questions, level, &QuestionData::level), 6);
  }
  for (const QuestionData& question : questions) {
    SCOPED_TRACE(question.QuestionKey());
    EXPECT_EQ(question.correct % 10, 0);
    EXPECT_THAT(question.correct, testing::AllOf(testing::Ge(10), testing::Le(60)));
    // Level 2 has no options checked; just the rules above, a multiple of ten from 10 to 60, hold
    // for it.
    if (question.level == 2) continue;
    const std::vector<int> options = question.GetOptions();
    EXPECT_EQ(std::set<int>(options.begin(), options.end()).size(), 3u);
    EXPECT_EQ(std::ranges::count(options, question.correct), 1);
    // The two sides have to agree: 32 fits among the wrong numbers of level 1 and 30 does not,
    // while on level 3 it is the other way round.
    for (const int n : question.wrong) {
      // The tens cards name only tens; the number cards put near misses beside the tens.
      EXPECT_EQ(n % 10 == 0, question.level == 3) << n;
      // A number on a tens card is shown by its name, so each wrong one needs a text too.
      if (question.level == 3) EXPECT_TRUE(Texts::Find(TextTable::Activities, TensKey(n)));
    }
    if (question.level == 3)
      EXPECT_TRUE(Texts::Find(TextTable::Activities, question.QuestionKey()));
  }
}

// Bags put back from the tray while the supply is full are put away, so a supply may be emptied
// by a tray of five: it is refilled, and sixty can still be made.
TEST(CountTens, TheSupplyIsRefilledWheneverItIsEmptied) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Count_Tens_10");
  drive::Play play(driver, "MAT_VIS_Count_Tens_10", false);
  const drive::Move& move = drive::Player::For("MAT_VIS_Count_Tens_10");
  const auto& game = play.Find<Challenge_MAT_VIS_Count_Tens_10>();
  driver.WaitFor(
      [&] {
        // Levels count from 0 here, so the player gets through the first one and stops when the
        // second asks, before it moves a bag.
        if (game.CurrentLevel() == 1) return game.IsAsking();
        move(play);
        return false;
      },
      200);
  // The result of the wait is not looked at, so the level is asserted before the tray and supply
  // are used.
  ASSERT_EQ(game.CurrentLevel(), 1);
  const Ref<Object> tray = game.tray->object->Parent();
  const Ref<Object> supply = game.supply->object->Parent();
  // Drags the first bag dealt and then lets 0.4 seconds pass, so that the drop has settled before
  // the next drag or count.
  const auto moveBag = [&](const kit::Dealer& from, Ref<Object> to) {
    driver.Drag(from.Dealt().front(), to);
    driver.Wait(0.4f);
  };
  // Four bags leave the supply and it still holds four afterwards, so it was refilled on the way.
  for (int i = 0; i < 4; ++i)
    moveBag(*game.supply, tray);
  EXPECT_EQ(game.BagsIn(*game.supply), 4);
  // The supply is full, so the three bags put back leave the tray at one but do not raise the
  // supply above four.
  for (int i = 0; i < 3; ++i)
    moveBag(*game.tray, supply);
  EXPECT_EQ(game.BagsIn(*game.tray), 1);
  EXPECT_EQ(game.BagsIn(*game.supply), 4);
  // With the one left, these four make five in the tray, and the supply has been emptied and
  // filled again.
  for (int i = 0; i < 4; ++i)
    moveBag(*game.supply, tray);
  EXPECT_EQ(game.BagsIn(*game.tray), 5);
  EXPECT_EQ(game.BagsIn(*game.supply), 4);
  // The sixth bag makes sixty, the highest number asked, which would be out of reach had the
  // supply stayed empty.
  moveBag(*game.supply, tray);
  EXPECT_EQ(game.BagsIn(*game.tray), 6);
}

TEST(CountTens, AWrongAndARightAnswerAreRecordedUnderTheRightNumber) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Count_Tens_10", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_MAT_VIS_Count_Tens_10>();
  // The question is recorded under its number as text, with two attempts and one success.
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{
                           "UAC_MVCT10", std::to_string(game.current.correct), 2, 1}));
}

}  // namespace
}  // namespace brinko::count_tens
