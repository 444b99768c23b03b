/*
 * Plays the verb tenses game and checks how it logs an answer and how it shows a wrong one. The
 * first test reads the logged row. The second gives a wrong verb, works through the boards with
 * right verbs until buttons take their place, and then gives a wrong tense.
 */
#include "games/grammar/verbs/verb_tenses.h"

#include <gmock/gmock.h>

#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(SentenceGames, AVerbGoesOnTheCardOfItsPhrasesTense) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Identify_Verb_Tenses_1", true);
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_IVT1PR", "UNIQUE_OPTION", 2, 1}));
}

TEST(SentenceGames, AWrongVerbOrTenseWobblesAsAWrongCardDoes) {
  drive::AppDriver driver;
  driver.Open("LIN_VIS_Identify_Verb_Tenses_1");
  drive::Play play(driver, "LIN_VIS_Identify_Verb_Tenses_1", false);
  const auto& game = play.Find<verbs::Challenge_LIN_VIS_Identify_Verb_Tenses_1>();
  driver.Wait(1);
  driver.Until([&] { return game.IsAsking(); }, "the board");
  // The angle is read 0.1 s and 0.6 s after the answer: tilted by more than 2 degrees, then back
  // at 0. A longer first wait could miss the tilt.
  const auto wobbles = [&](Ref<Object> chosen, const std::function<void()>& answer) {
    answer();
    driver.Wait(0.1f);
    EXPECT_GT(std::abs(chosen->LocalEuler().z), 2) << chosen->name;
    driver.Wait(0.5f);
    EXPECT_NEAR(chosen->LocalEuler().z, 0, 0.01f) << chosen->name;
    EXPECT_TRUE(game.IsAsking()) << "the board stays as it was";
  };
  // Gives an empty Ref when nothing dealt differs from the right name, so callers assert on it
  // before use.
  const auto wrongOf = [](const std::vector<Ref<Object>>& dealt, const std::string& right) {
    const auto found =
        std::ranges::find_if(dealt, [&](const Ref<Object>& o) { return o->name != right; });
    return found == dealt.end() ? Ref<Object>() : *found;
  };
  const Ref<Object> verb = wrongOf(game.options->Dealt(), game.currentPhrase.correctAnswer);
  ASSERT_TRUE(verb);
  wobbles(verb, [&] { driver.Drag(verb, game.phraseText->object); });

  // The last level asks for the tense of a whole phrase, with buttons.
  while (!game.currentPhrase.options.empty()) {
    const Ref<Object> right = game.options->Find(game.currentPhrase.correctAnswer);
    ASSERT_TRUE(right) << game.currentPhrase.correctAnswer;
    driver.Drag(right, game.phraseText->object);
    driver.Until([&] { return game.IsAsking(); }, "the next board");
  }
  const Ref<Object> tense = wrongOf(game.buttons->Dealt(), game.currentPhrase.ttime);
  ASSERT_TRUE(tense);
  wobbles(tense, [&] { driver.Tap(tense); });
}

}  // namespace
}  // namespace brinko
