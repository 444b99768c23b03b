/*
 * Checks the pair of professions offered, the table of matches, and the records of one answered
 * round. The pair is drawn by chance, so its test repeats the draw and looks at the whole set of
 * results. The last test lets the player press a wrong profession and then the right one.
 */
#include "games/reading/professions/professions.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::professions {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_Vocabulary_Professions_1;

TEST(Professions, TheRightProfessionComesLastAfterAnotherOneDrawnFromAll) {
  const drive::AppDriver driver;
  std::set<std::string> others;
  for (int i = 0; i < 200; ++i) {
    const std::vector<std::string> row = PickProfessions("baker");
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[1], "baker");
    EXPECT_NE(row[0], "baker");
    others.insert(row[0]);
  }
  // All professions but the baker must have turned up; one that is never drawn leaves the set
  // short.
  EXPECT_EQ(others.size(), Professions().size() - 1);
  // Each profession uses one object, and each level has three.
  std::set<std::string_view> used;
  for (const ProfessionMatch& match : Matches())
    EXPECT_TRUE(used.insert(match.correct).second);
  for (int level : {1, 2, 3})
    EXPECT_EQ(std::ranges::count(Matches(), level, &ProfessionMatch::level), 3);
}

TEST(Professions, EachPressIsRecordedUnderThePressedProfession) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Vocabulary_Professions_1", true};
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  ASSERT_EQ(answers.size(), 2u);
  // Tells the two records apart by their success, so the test does not depend on their order in
  // the log.
  const LoggedAnswer& right = answers[0].successes == 1 ? answers[0] : answers[1];
  const LoggedAnswer& wrong = answers[0].successes == 1 ? answers[1] : answers[0];
  // One attempt, not two: the wrong press went to the record of the other profession.
  EXPECT_EQ(right, (LoggedAnswer{"UAC_DVOPR1", std::string(game.current.correct), 1, 1}));
  EXPECT_EQ(wrong.card, "UAC_DVOPR1");
  EXPECT_NE(wrong.question, game.current.correct);
  EXPECT_EQ(wrong.successes, 0);
}

}  // namespace
}  // namespace brinko::professions
