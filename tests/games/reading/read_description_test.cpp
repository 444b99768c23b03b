/*
 * Plays the description game in each of three languages. One test plays to the end and collects
 * the words described at each level, and the other stops after the first question and looks at
 * what was recorded and which cards remain. Both read the running game through play.Find while the
 * shared driver moves the app along.
 */
#include "games/reading/read_description/read_description.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_session.h"
#include "core/texts.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_description {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Description_Word_1;

class ReadDescription : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Read_Description_Word_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, ReadDescription, testing::Values("ES", "EN", "PT"));

TEST_P(ReadDescription, EachLevelDescribesBothOfItsWordsOnceEach) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Description_Word_1");
  const Game& game = play.Find<Game>();
  std::map<int, std::set<std::string>> described;
  std::string last;
  drive::PlayUntil(
      play,
      [&] {
        // The condition is checked again and again while one board is up, so last lets each newly
        // described word through a single time.
        if (game.IsAsking() && game.currentOption != last) {
          last = game.currentOption;
          EXPECT_EQ(game.cards->Dealt().size(), 2u);
          EXPECT_TRUE(game.cards->Find(last)) << last;
          EXPECT_EQ(game.phrase.text->text, Texts::GetTextActivities("description_" + last));
          described[game.CurrentLevel()].insert(last);
        }
        return kit::BaseGame::Controller().finishChallenge;
      },
      "the last level");
  // Levels count from 1 in the word list and from 0 in the game, so a word of level 2 is looked
  // for in described[1].
  for (const Word& word : Words()) {
    EXPECT_TRUE(described[word.level - 1].contains(std::string(word.id))) << word.id;
  }
}

TEST_P(ReadDescription, AnswersAreRecordedUnderTheDescribedWordAndOnlyItsCardStays) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  // One wrong touch and then the right one make a single record: 2 attempts, 1 success.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_REDW1", game.currentOption, 2, 1}));
  EXPECT_FALSE(game.IsAsking());
  int shown = 0;
  for (const Ref<Object>& card : game.cards->Dealt())
    shown += card->IsActive();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace brinko::read_description
