/*
 * Plays whole lessons through the app driver and checks what the child sees, what moves on and
 * what is logged. Most tests bring the lesson to a certain board, by letting the player make its
 * moves or by waiting until the board asks, then act by hand and read the runner, the board or the
 * controller's log. Boards come and go as the lesson advances, so several tests look up the
 * current one on each pass instead of keeping it. The speaking tests depend on whether sound is
 * fed to the microphone, and when.
 */
#include <gtest/gtest.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/templates/numbers/number_dynamics.h"
#include "challenges/templates/pairs/relation_dynamic.h"
#include "challenges/templates/parts/circle_handle.h"
#include "challenges/templates/runner/dynamic_challenge.h"
#include "challenges/templates/selection/text_selection.h"
#include "challenges/templates/speaking/sound_playback.h"
#include "challenges/templates/speaking/word_road.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/audio/microphone.h"
#include "platform/audio/samples.h"
#include "platform/scene/scenes.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

TEST(Lessons, AWrongAndARightAnswerCountOnTheRowAndTheLessonsCard) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Antonyms_1", true);
  const auto answers = drive::AnswerOnce(play);
  ASSERT_EQ(Count(answers), 1);
  // Only the prefix is fixed. The row's own id then goes into the expected answer, so the test
  // does not depend on which row is dealt.
  EXPECT_TRUE(answers[0].question.starts_with("opposites_"));
  // Two attempts and one success, for a wrong answer followed by a right one. The outer
  // parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(answers[0], (drive::LoggedAnswer{"UAC_IANT1", answers[0].question, 2, 1}));
}

TEST(Lessons, AQuestionThatIsPutOffComesBackLastInItsLevel) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Words_Rhyme_1", false);
  drive::AnswerOnce(play);
  const auto& runner = play.Find<DynamicChallenge>();
  const drive::Move& move = drive::Player::For(play.slug);
  // Gives nothing while the current board is of another kind, which is how the loops below know
  // that the verses have begun or ended.
  const auto verse = [&] { return runner.Current()->object->Get<ParagraphWordSelectionDynamic>(); };
  driver.Until(
      [&] {
        // Plays on only until a verse appears: a move made on the verse would answer the very one
        // that is to be missed.
        if (!verse()) move(play);
        return verse() && verse()->IsAsking();
      },
      "a verse");

  const Ref<ParagraphWordSelectionDynamic> missed = verse();
  driver.Wait(1);
  // Taps a wrong card on purpose; the search counts on the verse having one.
  driver.Tap((*std::ranges::find_if(missed->cards, [](const auto& card) {
               return !card->correct;
             }))->object);
  driver.Until([&] { return verse() != missed; }, "the next verse");

  std::vector order{verse()};
  driver.Until(
      [&] {
        // Notes a verse only when it differs from the last one noted, since the same verse stays
        // up for many passes.
        if (verse() && verse() != order.back()) order.push_back(verse());
        if (verse()) move(play);
        return !verse();
      },
      "the next level");
  // The list starts after the miss, so it holds two other verses and then the missed one. The last
  // check compares objects: the same board returns.
  ASSERT_EQ(Count(order), 3);
  EXPECT_TRUE(order.back() == missed);
}

TEST(Lessons, ALineDrawnWhileTheLastOneIsPraisedIsJudgedAndKept) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_KIN_Read_Relation_Words_2");
  drive::Play play(driver, "LIN_KIN_Read_Relation_Words_2", false);
  const auto& runner = play.Find<DynamicChallenge>();
  Ref<RelationDynamic> board;
  driver.Until(
      [&] {
        if (runner.Current()) board = runner.Current()->object->Get<RelationDynamic>();
        return board && board->IsAsking();
      },
      "a board of pairs");
  // The other end of a pair has the same id, and the second condition keeps a handle from being
  // matched with itself. The result is used unchecked, so each handle needs a partner.
  const auto partner = [&](const Ref<CircleHandle>& handle) {
    return *std::ranges::find_if(board->handles, [&](const Ref<CircleHandle>& other) {
      return other->id == handle->id && other != handle;
    });
  };
  std::vector<Ref<CircleHandle>> lefts;
  for (const Ref<CircleHandle>& handle : board->handles) {
    if (handle->isLeft) lefts.push_back(handle);
  }
  // Two pairs are drawn and a third must stay open, or the board would be finished and would not
  // ask again.
  ASSERT_GE(Count(lefts), 3);

  driver.Drag(lefts[0]->object, partner(lefts[0])->object);
  // A tenth of a second is enough for the line to be judged but far too short for its praise to
  // end, so the next drag falls within it.
  driver.Wait(0.1f);
  ASSERT_TRUE(lefts[0]->completed);
  // The praise of the first line lasts well over a second.
  driver.Drag(lefts[1]->object, partner(lefts[1])->object);
  driver.Wait(0.1f);
  EXPECT_TRUE(lefts[1]->completed);
  EXPECT_TRUE(partner(lefts[1])->completed);

  // The board asks again once both verdicts are over, with the last pair still open.
  driver.Until([&] { return board->IsAsking(); }, "the board after the verdicts");
  EXPECT_FALSE(lefts[2]->completed);
  // With one pair still open, the runner must not have moved on to another board.
  EXPECT_EQ(runner.Current(), board);
}

TEST(Lessons, TakingAwayCrossesOutOfTheFirstRowWhatTheSecondTakes) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Addition_Up_To_20", false);
  drive::EnterActivity(driver, play.slug);
  const auto& runner = play.Find<DynamicChallenge>();
  const drive::Move& move = drive::Player::For(play.slug);
  Ref<NumberOperationDragDynamic> board;
  driver.Until(
      [&] {
        // Set on each pass, and empty when the current board is of another kind, so a finished
        // board is not mistaken for the one now shown.
        board = runner.Current() ? runner.Current()->object->Get<NumberOperationDragDynamic>()
                                 : Ref<NumberOperationDragDynamic>();
        const bool subtracts =
            board && board->operation == NumberOperationDragDynamic::Operation::Sub;
        // The order of the tests matters: the board is asked only once it is known to exist and to
        // subtract.
        if (!subtracts || !board->IsAsking()) move(play);
        return subtracts && board->IsAsking();
      },
      "the subtraction");
  // The pictures of each row, and how many of them are crossed out.
  std::vector<std::pair<int, int>> rows;
  for (const Object* row : board->object->Children()) {
    if (row->name != "Row") continue;
    const Ref<Object> pictures = row->Find("Pictures");
    int crossed = 0;
    // A picture is crossed out if it has a child named Cross, so each row yields a total and a
    // crossed count.
    for (const Object* picture : pictures->Children())
      crossed += picture->Find("Cross") ? 1 : 0;
    rows.emplace_back(Count(pictures->Children()), crossed);
  }
  ASSERT_EQ(Count(rows), 3);
  const auto [first, firstCrossed] = rows[0];
  const auto [second, secondCrossed] = rows[1];
  // With 7 - 3, for example, the first row shows 7 pictures with 3 crossed out, the second 3, all
  // crossed out, and the result 4 with none crossed out.
  EXPECT_EQ(firstCrossed, second) << "the first row does not show what is taken away";
  EXPECT_EQ(secondCrossed, second);
  EXPECT_EQ(rows[2].second, 0);
  EXPECT_EQ(rows[2].first, first - second) << "the result's row holds what is left";
}

// Enters a speaking lesson without feeding any sound, and hands over once the microphone picture
// is ready. Both tests start from that moment.
class WithoutMicrophone : public testing::Test {
 protected:
  WithoutMicrophone() {
    drive::EnterActivity(driver, "LIN_VIS_Read_TongueTwisters_1");
    driver.UntilReady("Microphone");
  }

  drive::AppDriver driver;
};

TEST_F(WithoutMicrophone, TheChildIsAskedForOneAndTheLessonClosesAfterAWhile) {
  EXPECT_TRUE(UICompanionMessage::Instance().textMessage->text.Contains("micrófono"));
  // The lesson must still be there after five seconds, and later return to the main scene with no
  // tap.
  driver.Wait(5);
  EXPECT_EQ(Scenes::Current(), "Challenge_Lesson");
  driver.UntilScene("Main");
}

TEST_F(WithoutMicrophone, OneThatComesInTimeLetsTheLessonGoOn) {
  // Three seconds is inside the time that the test above shows the lesson to stay open.
  driver.Wait(3);
  Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  driver.Until(
      [] {
        const Ref<ChallengeDynamic> current = FindComponent<DynamicChallenge>()->Current();
        // The cast gives nothing for a board of another kind, so the wait goes on until a tongue
        // twister is up and asking.
        return current.As<SoundPlaybackDynamic>() && current->IsAsking();
      },
      "the first tongue twister");
  // Ten more seconds in the same scene show that the lesson no longer closes by itself.
  driver.Wait(10);
  EXPECT_EQ(Scenes::Current(), "Challenge_Lesson");
}

TEST(Lessons, EachSampleOfATongueTwisterCountsOnceAndOnlyTheFirstIsLit) {
  drive::AppDriver driver;
  // Fed before entering, so that the lesson finds a microphone and does not stop to ask for one.
  Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  drive::EnterActivity(driver, "LIN_VIS_Read_TongueTwisters_1");
  const auto dynamic = [] { return FindComponent<SoundPlaybackDynamic>(); };
  // Records one sample for a second and continues. The button to continue is waited for, since it
  // is not ready as soon as the recording stops.
  const auto recordAndGoOn = [&] {
    driver.Until([&] { return dynamic() && dynamic()->IsAsking(); }, "a sample");
    driver.Tap("ButtonRecord");
    driver.Wait(1);
    driver.Tap("ButtonStopRecord");
    driver.Tap(driver.UntilReady("ButtonContinue"));
  };
  driver.Until([&] { return dynamic() && dynamic()->IsAsking(); }, "the first sample");
  // Has to be read before the sample is recorded, as the light is gone by the second one.
  EXPECT_TRUE(dynamic()->lightScene->IsActive());
  recordAndGoOn();
  driver.Until([&] { return dynamic()->IsAsking(); }, "the second sample");
  EXPECT_FALSE(dynamic()->lightScene->IsActive());
  const auto& bar = *ChallengeController::Instance().leverBar;
  EXPECT_EQ(bar.infoLevels[0].timesToWin, 2);
  const auto& cards =
      ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data;
  ASSERT_EQ(Count(cards), 1);
  ASSERT_EQ(Count(cards[0].options), 1);
  // The second sample has been asked for but not recorded, so the log holds a single success out
  // of the two the level needs.
  EXPECT_EQ(cards[0].options[0].success, 1);
}

TEST(Lessons, AReadTextEndsOnceThoughOkIsPressedAgain) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Read_Texts_Fluently");
  Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  driver.Tap("ButtonRecord");
  driver.Wait(1);
  // The same button starts and stops the recording here.
  driver.Tap("ButtonRecord");
  Object& ok = driver.UntilReady("ButtonOk");
  driver.Tap(ok);
  // After the first OK has been taken, neither a second one nor a retry may count again or bring
  // the recording view back. The log below must still show one attempt and one success.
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

TEST(Lessons, TheRoadPutsAWordEveryStepAndTheCarTakesAStepASecond) {
  drive::AppDriver driver;
  Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  drive::EnterActivity(driver, "LIN_VIS_Fluently_Read_Words_1");
  // Once the lesson has shown its own sample, and waits for the child to record.
  driver.Until(
      [] {
        const auto dynamic = FindComponent<SoundPlaybackRoadDynamic>();
        return dynamic && dynamic->IsAsking();
      },
      "the road");
  WordRoad& road = *FindComponent<WordRoad>();
  // Replaces the lesson's words with four known ones, so the places and times below can be worked
  // out.
  road.Build({"sol", "mar", "pan", "luz"});
  const std::vector<float> places = MathUtils::MapArray(
      road.Words(), [](const Ref<Object>& word, int) { return word->LocalPosition().x; });
  // Word n stands at n × 3.5, so the fourth is at 14, which is also where the end of the road is
  // put.
  EXPECT_EQ(places, (std::vector<float>{3.5f, 7, 10.5f, 14}));
  EXPECT_FLOAT_EQ(road.endRoad->LocalPosition().x, 14);

  std::vector<float> said;
  // -1 means not called yet, since a real time on this clock is 0 or more.
  float goal = -1;
  float end = -1;
  float clock = 0;
  road.StartPlay({.onWord = [&](int) { said.push_back(clock); },
                  .onGoal = [&] { goal = clock; },
                  .onEnd = [&] { end = clock; }});
  // The clock moves on after each wait, so a callback reads the time at which its step began, up
  // to 0.1 early; hence the tolerance of 0.15. The limit of 10 ends the loop even if onEnd is
  // never called.
  for (; end < 0 && clock < 10; clock += 0.1f) {
    driver.Wait(0.1f);
  }
  ASSERT_EQ(Count(said), 4);
  EXPECT_NEAR(said[0], 1, 0.15f);
  // The car passes one word a second, so it reaches the fourth word and the goal at 4 and stops a
  // second later.
  EXPECT_NEAR(goal, 4, 0.15f);
  EXPECT_NEAR(end, 5, 0.15f);
  EXPECT_FLOAT_EQ(road.carObject->LocalPosition().x, 0);

  road.StartPlay({});
  driver.Wait(1.5f);
  // At 3.5 a second the car should be near 5.25 after a second and a half, past the first word.
  EXPECT_GT(road.carObject->LocalPosition().x, 3.5f);
  road.StopPlay();
  EXPECT_FALSE(road.IsDriving());
  // Stopping halfway puts the car back at the start at once, as reaching the end does.
  EXPECT_FLOAT_EQ(road.carObject->LocalPosition().x, 0);
}

}  // namespace
}  // namespace brinko
