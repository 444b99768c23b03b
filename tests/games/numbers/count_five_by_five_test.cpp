/*
 * Checks the questions of counting by fives as plain data, then plays the game to see how answers
 * are counted. The data test goes through each question's numbers, options and voice names without
 * an app. The other two enter the activity through the driver, one touching the screen itself and
 * the other leaving the answers to the player.
 */
#include "games/numbers/count_five_by_five/count_five_by_five.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_signals.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::count_five_by_five {
namespace {

TEST(CountFiveByFive, EveryQuestionCountsByFivesAndOffersItsAnswerOnce) {
  const std::vector<QuestionData> questions = Questions();
  for (int level = 1; level <= 3; ++level) {
    // Three wins a level, from questions that are not asked twice.
    EXPECT_GE(std::ranges::count(questions, level, &QuestionData::level), 4);
  }
  for (const QuestionData& question : questions) {
    const int answer = std::stoi(question.correct);
    EXPECT_EQ(answer % 5, 0);
    // A sequence such as 5, 10, 15 rises by five and asks for the next number, 20.
    if (question.show == Show::Sequence) {
      for (size_t i = 1; i < question.numbers.size(); ++i) {
        EXPECT_EQ(question.numbers[i] - question.numbers[i - 1], 5);
      }
      EXPECT_EQ(answer, question.numbers.back() + 5);
    } else {
      // Other questions give a number of fives first, so 3 there has to be answered with 15.
      EXPECT_EQ(answer, question.numbers.front() * 5);
    }
    const std::vector<std::string> options = question.GetOptions();
    // A set drops duplicates, so a size of three means that the options all differ.
    EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 3u);
    EXPECT_EQ(std::ranges::count(options, question.correct), 1);
  }
  // Both the underscore and the hyphen part the numbers, and each number names one clip.
  EXPECT_THAT(GetObjsAudio("5_10-15"), testing::ElementsAre("mvcfbf_5", "mvcfbf_10", "mvcfbf_15"));
  // These two look questions up by their place in the list, so a change of order there changes
  // what is expected here.
  EXPECT_EQ(Questions()[2].AnswerVoice(), "5_10_15");
  EXPECT_EQ(Questions()[5].AnswerVoice(), "5_10_15-20");
}

// A second touch on the right answer, while the first is being praised, wins nothing more.
TEST(CountFiveByFive, ARightAnswerTouchedTwiceWinsOnce) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Count_Five_By_Five");
  drive::Play play(driver, "MAT_VIS_Count_Five_By_Five", false);
  const auto& game = play.Find<Challenge_MAT_VIS_Count_Five_By_Five>();
  driver.WaitFor([&] { return game.IsAsking(); }, 30);
  int answers = 0;
  ChallengeSignals::Instance().answered.Connect([&](bool) { ++answers; });
  // The point is taken once, before the first tap, so the second tap lands on the same spot
  // whatever the praise does to the option.
  const Vec2 right = drive::Driver::PointOn(game.options->Find(game.current.correct));
  driver.TapAt(right);
  driver.TapAt(right);
  driver.Wait(0.5f);
  EXPECT_EQ(answers, 1);
}

// The option touched wrongly is no question: both answers count on the number asked.
TEST(CountFiveByFive, AWrongAndARightAnswerAreRecordedUnderTheRightNumber) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Count_Five_By_Five", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  // The answer is compared with the question still current after both touches, as the number asked
  // differs from game to game.
  const auto& game = play.Find<Challenge_MAT_VIS_Count_Five_By_Five>();
  EXPECT_THAT(answers,
              testing::ElementsAre(drive::LoggedAnswer{"UAC_MVCFBF", game.current.correct, 2, 1}));
}

}  // namespace
}  // namespace brinko::count_five_by_five
