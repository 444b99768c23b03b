/*
 * Holds the word table of the demonstratives game to the Spanish texts, then drives a whole play
 * of it. The first two tests read the game's data and phrase helpers directly, without opening the
 * activity, though they still build an AppDriver first. The last one enters the activity and lets
 * a simulated player go through it level by level up to the results.
 */
#include "games/agreement/demonstratives/demonstratives.h"

#include <gmock/gmock.h>

#include <map>

#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::demonstratives {
namespace {

/// The distance that each demonstrative tells, and its gender and number.
const std::map<std::string, std::string> kDistance = {
    {"esta", "near"}, {"estas", "near"}, {"este", "near"},   {"ese", "med"},
    {"esos", "med"},  {"aquel", "far"},  {"aquella", "far"}, {"aquellos", "far"}};

TEST(Demonstratives, EachPhraseStartsWithItsDemonstrativeWhoseDistanceIsTheRightOption) {
  const drive::AppDriver driver;
  for (const DemoAdjWord& word : Words()) {
    const Text phrase = word.GetPhrase();
    EXPECT_TRUE(phrase.StartsWith(word.GetAdjective())) << phrase.Utf8();
    // The demonstrative must have a row in kDistance, as at() throws for one that does not.
    if (word.level < 3)
      EXPECT_EQ(word.GetCorrectDistance(), kDistance.at(word.adj)) << phrase.Utf8();
    if (word.level == 2) {
      // Each pill is the same phrase with the demonstrative of its own distance.
      for (const DemoAdjOption& option : word.options) {
        const Text pill = Texts::GetTextActivities("p_" + word.id + "_" + option.id);
        // This holds both ways: the right option must read exactly as the phrase, and no wrong one
        // may.
        EXPECT_EQ(pill == phrase, option.correct) << pill.Utf8();
      }
    }
  }
}

TEST(Demonstratives, OnlyTheDemonstrativeAsAWholeWordIsBlankedAndTypedLettersFillItFromTheLeft) {
  const drive::AppDriver driver;
  const DemoAdjWord& brush =
      *std::ranges::find_if(Words(), [](const DemoAdjWord& word) { return word.id == "brush"; });
  EXPECT_EQ(brush.GetPhrase(), "Este pincel es celeste.");
  // "Este" gives four marks, while the same letters inside "celeste" stay.
  EXPECT_EQ(brush.GetPhraseToComplete(), "____ pincel es celeste.");
  EXPECT_EQ(FillBlanks(brush.GetPhraseToComplete(), "Es"), "Es__ pincel es celeste.");
  // Five letters for four marks: the last "e" is dropped and the rest of the sentence does not
  // move.
  EXPECT_EQ(FillBlanks(brush.GetPhraseToComplete(), "Estee"), "Este pincel es celeste.");
}

TEST(Demonstratives, APlayWithMistakesRecordsNothingAndReachesTheResults) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Select_Demonstrative_Adjectives", true};
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<Challenge_LIN_VIS_Select_Demonstrative_Adjectives>();
  // A level at a time, each well within the driver's patience.
  for (const int level : {1, 2}) {
    drive::PlayUntil(play, [&] { return game.CurrentLevel() == level; }, "the next level");
  }
  drive::PlayUntil(play, [] { return kit::BaseGame::Controller().finishChallenge; }, "the results");
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

}  // namespace
}  // namespace brinko::demonstratives
