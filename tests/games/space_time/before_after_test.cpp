/*
 * Checks the sequence questions first as plain data, then in the running game. The data tests
 * cover which picture a question asks for, on which card, and how placed answers are stored. The
 * app test answers one question with a given picture, plays on to a level where a whole row is
 * filled, and compares the answer log before and after the row is checked. The log outlives each
 * question, so the row is judged by differences and not by totals.
 */
#include "games/space_time/before_after/before_after.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/kit/dealer.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Orientation_Before_After_1;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_VIS_Orientation_Before_After_1";

TEST(BeforeAfter, EveryQuestionAsksAPictureOfItsSequenceOnTheCardOfItsDirection) {
  for (const SequenceQuestion& question : QuestionsOf(0)) {
    const std::vector<std::string> options = question.GetOptions(false);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_THAT(options, testing::Not(testing::Contains(question.Objects[question.Hint])));
    EXPECT_THAT(options, testing::Contains(question.Asked()));
    // The asked picture is the neighbour of the given one: with Hint 1 it is Objects[0] in a
    // reversed sequence and Objects[2] otherwise.
    EXPECT_EQ(question.Asked(),
              question.Objects[question.Hint + (question.ReverseSequence ? -1 : 1)]);
    EXPECT_EQ(question.AC, question.ReverseSequence ? AchievementCards::UAC_OTNR_ANT
                                                    : AchievementCards::UAC_OTNR_DES);
    // The given picture counts as placed from the start.
    EXPECT_EQ(question.Answers[question.Hint], 1);
    EXPECT_FALSE(question.IsAnswerReady());
  }
  // Each later question has three different pictures, and enough of them to win its level.
  const size_t toWin[] = {3, 3, 2};
  for (const int level : {0, 1, 2})
    EXPECT_GE(QuestionsOf(level).size(), toWin[level]);
  for (const int level : {1, 2}) {
    for (const SequenceQuestion& question : QuestionsOf(level)) {
      EXPECT_EQ(std::set(question.Objects.begin(), question.Objects.end()).size(), 3u);
      // A Hint of -1 means that no picture is given, so all three have to be placed.
      EXPECT_EQ(question.Hint, -1);
    }
  }
}

TEST(BeforeAfter, AnswersKeepTheirPlaceInTheSequenceWhateverIsPlacedWhere) {
  SequenceQuestion question(true, {"a", "b", "c"}, -1, AchievementCards::UAC_OTNR_DES);
  // Placed in the order b, c, a, yet stored by place in the sequence: 1 is right, -1 wrong and 0
  // still empty. The question is ready only once no 0 is left.
  question.SetAnswer("b", true);
  question.SetAnswer("c", false);
  EXPECT_FALSE(question.IsAnswerReady());
  question.SetAnswer("a", false);
  EXPECT_TRUE(question.IsAnswerReady());
  EXPECT_EQ(question.Answers, (std::array{-1, 1, -1}));
  question.ClearAnswers();
  EXPECT_EQ(question.Answers, (std::array{0, 0, 0}));
}

/// The attempts and successes that the log holds for a question since `before`.
std::pair<int, int> Since(const std::vector<LoggedAnswer>& before, const std::string& question) {
  std::pair<int, int> change{0, 0};
  // Adds up the log as it is now and then takes off the earlier one, over all cards. With 2
  // attempts and 1 success before, and 3 and 1 now, the result is (1, 0).
  for (const LoggedAnswer& answer : drive::LoggedAnswers()) {
    if (answer.question != question) continue;
    change.first += answer.attempts;
    change.second += answer.successes;
  }
  for (const LoggedAnswer& answer : before) {
    if (answer.question != question) continue;
    change.first -= answer.attempts;
    change.second -= answer.successes;
  }
  return change;
}

TEST(BeforeAfter, ADropIsRecordedByItsPictureAndACheckedRowByEachSlotKeepingOnlyTheRightOne) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> first = drive::AnswerOnce(play);
  ASSERT_EQ(first.size(), 2u);
  const std::string card =
      game._currentQuestion.AC == AchievementCards::UAC_OTNR_ANT ? "UAC_OTNR_ANT" : "UAC_OTNR_DES";
  // Which wrong picture was dropped is not known beforehand, so its name is taken from the log;
  // the last check of the three makes sure that it is not the asked one.
  EXPECT_EQ(first[0], (LoggedAnswer{card, first[0].question, 1, 0}));
  EXPECT_EQ(first[1], (LoggedAnswer{card, game._currentQuestion.Asked(), 1, 1}));
  EXPECT_NE(first[0].question, first[1].question);

  drive::PlayUntil(play, [&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "a row");
  // Copied, not referenced, so that the names stay the same whatever the game does with its
  // current question.
  const std::array<std::string, 3> objects = game._currentQuestion.Objects;
  const std::vector<Ref<Object>> slots = game.Slots();
  // The first two swapped, the last one right.
  for (const int i : {0, 1, 2}) {
    // Slot 0 gets objects[1], slot 1 gets objects[0] and slot 2 its own objects[2].
    const std::string& picture = objects[i == 2 ? 2 : 1 - i];
    driver.Drag(game.DragZone->Find(picture), slots[i]);
    driver.Wait(0.5f);
  }
  ASSERT_TRUE(game.AnswerButton->IsActive());
  // Taken after the drops and right before the tap, so that the differences below hold only what
  // the check of the row records.
  const std::vector<LoggedAnswer> before = drive::LoggedAnswers();
  driver.Tap(game.AnswerButton);
  driver.Wait(0.1f);
  // One tap records three answers, one for each picture: an attempt for all, a success only for
  // the one in its right slot.
  EXPECT_EQ(Since(before, objects[0]), std::pair(1, 0));
  EXPECT_EQ(Since(before, objects[1]), std::pair(1, 0));
  EXPECT_EQ(Since(before, objects[2]), std::pair(1, 1));
  for (const LoggedAnswer& answer : drive::LoggedAnswers()) {
    if (answer.question == objects[2]) EXPECT_EQ(answer.card, "UAC_OTNR_DES");
  }
  // The two misplaced pictures are back in the tray, and their slots empty again.
  EXPECT_EQ(game._currentQuestion.Answers, (std::array{0, 0, 1}));
  EXPECT_TRUE(game.DragZone->Find(objects[0])->IsActive());
  EXPECT_TRUE(game.DragZone->Find(objects[1])->IsActive());
  // The right picture stays in its slot, so its copy in the tray remains hidden.
  EXPECT_FALSE(game.DragZone->Find(objects[2])->IsActive());
}

}  // namespace
}  // namespace brinko::space_time
