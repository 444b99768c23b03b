/*
 * Checks the story questions as data in three languages, then plays the stories through the driver
 * to see what is recorded. The data test only needs a driver to hold the language. The played
 * tests build a driver, then a Play on it, and read their results from the log of answers. Both
 * rest on one rule: the presses of a whole page gather in a single record under UNIQUE_OPTION,
 * which counts successes and attempts.
 */
#include "games/reading/stories_vkt/stories_vkt.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_session.h"
#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::stories_vkt {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_Stories_VKT_1;

TEST(StoriesVkt, EachQuestionHasOneRightAnswerAmongAtMostFourWithTextsInEveryLanguage) {
  for (const char* language : {"ES", "EN", "PT"}) {
    const drive::AppDriver driver{{.language = language}};
    for (const Variant& variant : Variants()) {
      for (const StoryQuestion& question : variant.questions) {
        EXPECT_LE(question.options.size(), 4u) << question.id;
        EXPECT_EQ(std::ranges::count(question.options, true, &StoryOption::correct), 1)
            << question.id;
        EXPECT_FALSE(Texts::GetTextActivities(question.id).StartsWith("<NF")) << question.id;
        std::set<std::string> texts;
        for (const StoryOption& option : question.options) {
          const Text text = Texts::GetTextActivities(OptionKey(question, option));
          EXPECT_FALSE(text.StartsWith("<NF")) << OptionKey(question, option);
          // The insert fails when two options of one question read the same, even if their keys
          // differ. The set is made anew for each question, so a text may come back in another
          // one.
          EXPECT_TRUE(texts.insert(text.Utf8()).second) << OptionKey(question, option);
        }
      }
    }
  }
}

TEST(StoriesVkt, EachStoryRecordsItsPressesOnItsOwnCardUnderOneQuestion) {
  for (const auto& [slug, card] : {std::pair{"LIN_VIS_Stories_VKT_1", "UAC_SVKT1"},
                                   std::pair{"LIN_VIS_Stories_VKT_2", "UAC_SVKT2"},
                                   std::pair{"LIN_VIS_Stories_VKT_3", "UAC_SVKT3"}}) {
    drive::AppDriver driver;
    drive::Play play{driver, slug, true};
    const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
    ASSERT_EQ(answers.size(), 1u) << slug;
    // One wrong press and then the right one: two attempts, one success.
    EXPECT_EQ(answers[0], (LoggedAnswer{card, "UNIQUE_OPTION", 2, 1})) << slug;
  }
}

TEST(StoriesVkt, APageIsDoneOnceEachQuestionIsAnsweredRightAndEveryPressIsRecorded) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Stories_VKT_3", true};
  drive::EnterActivity(driver, "LIN_VIS_Stories_VKT_3");
  const Game& game = play.Find<Game>();
  std::set<std::string_view> asked;
  while (!kit::BaseGame::Controller().finishChallenge) {
    // After the last question the game asks no more, so waiting for a question alone would never
    // be met; the end has to release the wait too.
    driver.Until([&] { return game.IsAsking() || kit::BaseGame::Controller().finishChallenge; },
                 "a question");
    if (kit::BaseGame::Controller().finishChallenge) break;
    // A set, so a question that is asked again still counts once.
    asked.insert(game.current->id);
    drive::PlayUntil(play, [&] { return !game.IsAsking(); }, "an answer");
  }
  EXPECT_EQ(asked.size(), 3u);
  const std::vector<LoggedAnswer> answers = drive::LoggedAnswers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].card, "UAC_SVKT3");
  EXPECT_EQ(answers[0].question, "UNIQUE_OPTION");
  EXPECT_EQ(answers[0].successes, 3);
  // One success for each of the three questions, and more attempts than that because this play
  // makes mistakes.
  EXPECT_GT(answers[0].attempts, 3);
}

}  // namespace
}  // namespace brinko::stories_vkt
