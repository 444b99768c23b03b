#include <gtest/gtest.h>

#include "challenges/templates/runner/dynamic_challenge.h"
#include "challenges/templates/selection/text_selection.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

TEST(Lessons, AWrongAndARightAnswerCountOnTheRowAndTheLessonsCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Antonyms_1", true);
  const auto answers = drive::AnswerOnce(play);
  ASSERT_EQ(Count(answers), 1);
  EXPECT_TRUE(answers[0].question.starts_with("opposites_"));
  EXPECT_EQ(answers[0], (drive::LoggedAnswer{"UAC_IANT1", answers[0].question, 2, 1}));
}

TEST(Lessons, AQuestionThatIsPutOffComesBackLastInItsLevel) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Words_Rhyme_1", false);
  drive::AnswerOnce(play);
  const auto& runner = play.Find<DynamicChallenge>();
  const drive::Move& move = drive::Player::For(play.slug);
  const auto verse = [&] { return runner.Current()->object->Get<ParagraphWordSelectionDynamic>(); };
  driver.Until(
      [&] {
        if (!verse()) move(play);
        return verse() && verse()->IsAsking();
      },
      "a verse");

  const Ref<ParagraphWordSelectionDynamic> missed = verse();
  driver.Wait(1);
  driver.Tap((*std::ranges::find_if(missed->cards, [](const auto& card) {
               return !card->correct;
             }))->object);
  driver.Until([&] { return verse() != missed; }, "the next verse");

  std::vector order{verse()};
  driver.Until(
      [&] {
        if (verse() && verse() != order.back()) order.push_back(verse());
        if (verse()) move(play);
        return !verse();
      },
      "the next level");
  ASSERT_EQ(Count(order), 3);
  EXPECT_TRUE(order.back() == missed);
}

}  // namespace
}  // namespace brinko
