/*
 * Checks a counting game in two ways. The table of questions is read as plain data, with no app
 * running; then the player answers once through the driver, and the log is compared with the
 * question the game holds at that moment.
 */
#include "games/numbers/count_to_39/count_to_39.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"

namespace brinko::count_to_39 {
namespace {

TEST(CountTo39, EveryTargetSplitsIntoTensAFiveAndOnesThatTheBoardOffers) {
  const std::vector<QuestionData> questions = Questions();
  std::set<int> targets;
  for (const QuestionData& question : questions) {
    const std::array<int, 3> answer = question.Answer();
    // The answer lists ones, fives and tens in that order, so {2, 1, 3} makes 2 + 5 + 30 = 37.
    EXPECT_EQ(answer[0] + 5 * answer[1] + 10 * answer[2], question.targetNumber);
    EXPECT_LT(answer[0], 5);
    EXPECT_LE(answer[1], 1);
    // The tens of a level's palette: two blocks on the first two levels, three bags on the last.
    EXPECT_LE(answer[2], question.level == 3 ? 3 : 2);
    targets.insert(question.targetNumber);
  }
  EXPECT_EQ(std::ranges::count(questions, 1, &QuestionData::level), 13);
  EXPECT_EQ(std::ranges::count(questions, 2, &QuestionData::level), 13);
  EXPECT_EQ(std::ranges::count(questions, 3, &QuestionData::level), 11);
  EXPECT_FALSE(targets.contains(27));
  EXPECT_FALSE(targets.contains(39));
}

TEST(CountTo39, EachCheckIsRecordedUnderItsTarget) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Count_To_39", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_MAT_VIS_Count_To_39>();
  // One entry gathers the whole question: two attempts, one of them a success.
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{
                           "UAC_CNH39", std::to_string(game.current.targetNumber), 2, 1}));
}

}  // namespace
}  // namespace brinko::count_to_39
