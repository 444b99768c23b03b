#include <gtest/gtest.h>

#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/templates/runner/dynamic_challenge.h"
#include "challenges/templates/selection/text_selection.h"
#include "challenges/templates/speaking/sound_playback.h"
#include "platform/audio/microphone.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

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

class WithoutMicrophone : public testing::Test {
 protected:
  WithoutMicrophone() {
    drive::EnterActivity(driver, "LIN_VIS_Read_TongueTwisters_1");
    driver.UntilReady("Microphone");
  }

  drive::AppDriver driver;
};

TEST_F(WithoutMicrophone, TheChildIsAskedForOneAndTheLessonClosesAfterAWhile) {
  EXPECT_TRUE(Banner().textMessage->text.Contains("micrófono"));
  driver.Wait(5);
  EXPECT_EQ(Scenes::Current(), "Challenge_Lesson");
  driver.UntilScene("Main");
}

TEST_F(WithoutMicrophone, OneThatComesInTimeLetsTheLessonGoOn) {
  driver.Wait(3);
  Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  driver.Until(
      [] {
        const Ref<ChallengeDynamic> current = FindComponent<DynamicChallenge>()->Current();
        return current.As<SoundPlaybackDynamic>() && current->IsAsking();
      },
      "the first tongue twister");
  driver.Wait(10);
  EXPECT_EQ(Scenes::Current(), "Challenge_Lesson");
}

TEST(Lessons, AReadTextEndsOnceThoughOkIsPressedAgain) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Read_Texts_Fluently");
  Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  driver.Tap("ButtonRecord");
  driver.Wait(1);
  driver.Tap("ButtonRecord");
  Object& ok = driver.UntilReady("ButtonOk");
  driver.Tap(ok);
  driver.Tap(ok);
  driver.Tap("ButtonRetry");
  driver.Wait(0.5f);
  EXPECT_FALSE(FindComponent<SoundPlaybackReadDynamic>()->recordView->IsActive());
  driver.Until([] { return static_cast<bool>(FindComponent<ChallengeLevelCompleted>()); },
               "the end of the level");
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(Count(cards), 1);
  ASSERT_EQ(Count(cards[0].options), 1);
  EXPECT_EQ(cards[0].options[0].attempts, 1);
  EXPECT_EQ(cards[0].options[0].success, 1);
}

}  // namespace
}  // namespace brinko
