/*
 * Checks the table of word pairs by itself first, and then the game as it runs. The table test
 * joins the two words of a pair and compares texts, without opening the activity. The play tests
 * emplace the fixture's play, enter the activity and read the live Game, so they wait for a turn
 * that takes touches before they look at its pair or tap.
 */
#include "games/syllable_building/form_new_words/form_new_words.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_controller.h"
#include "core/country.h"
#include "platform/base/random.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::form_new_words {
namespace {

using Game = Challenge_LIN_VIS_Form_New_Words_1;

TEST_F(SyllableGames, EachPairFormsItsAnswerInEitherCountryAndNoFillerBesideItIsIt) {
  for (const bool chile : {true, false}) {
    for (const Pair& pair : Pairs()) {
      SCOPED_TRACE(fmt::format("{} {}", pair.answer, chile));
      // The second word may depend on the country, so the joined text is built anew for both
      // values of chile. Accents are stripped from both sides of the comparison, since joining two
      // words need not leave the accent where the answer has it.
      const Text formed = Formed(pair.word1, SecondWord(pair, chile)).StripAccents();
      EXPECT_EQ(Game::Name(pair.answer).StripAccents(), formed);
      EXPECT_GE(Count(pair.fillWords), 2);
      for (const std::string_view filler : pair.fillWords)
        EXPECT_NE(Game::Name(filler).StripAccents(), formed) << filler;
    }
  }
  // Pair 3 is one whose second word differs: "peanut" with chile true, "hand" with it false.
  // Reordering the table breaks these two lines.
  EXPECT_EQ(SecondWord(Pairs()[3], true), "peanut");
  EXPECT_EQ(SecondWord(Pairs()[3], false), "hand");
}

TEST_F(SyllableGames, EachTurnShowsItsOwnPairOnceAndAWrongObjectRecordsItsOwnWord) {
  Country::Set("CL");
  // Fixed before the play starts, so that the turns and the mistakes come out alike on each run.
  Random::Seed(3);
  play.emplace(driver, "LIN_VIS_Form_New_Words_1", true);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  std::set<std::string_view> answers;
  while (!ChallengeController::Instance().finishChallenge) {
    drive::PlayUntil(
        *play,
        [&] {
          // The end of the challenge must stop the wait too: after the last turn no further one
          // comes to satisfy the first half.
          return (game.IsAsking() && game.enableInteracion) ||
                 ChallengeController::Instance().finishChallenge;
        },
        "a turn");
    if (ChallengeController::Instance().finishChallenge) break;
    // insert gives second as false for a duplicate, so a pair dealt twice fails here. The set
    // holds views, not copies, of the answers' text.
    EXPECT_TRUE(answers.insert(game.currentPair.answer).second) << game.currentPair.answer;
    EXPECT_EQ(Count(game.answerRow->Tiles()), Game::Name(game.currentPair.answer).Length());
    EXPECT_THAT(game.objectWords,
                testing::UnorderedElementsAre(std::string(game.currentPair.answer), game.fillWord));
    // Lets the turn end before the loop looks again. Otherwise the same turn would still be
    // asking, and its answer would count as a repeat.
    drive::PlayUntil(*play, [&] { return !game.IsAsking(); }, "the answer");
  }
  EXPECT_EQ(Count(answers), 6);
  int wrongs = 0;
  for (const drive::LoggedAnswer& answer : drive::LoggedAnswers()) {
    EXPECT_EQ(answer.card, "UAC_FNPSI1");
    EXPECT_THAT(answer.question, testing::Not(testing::HasSubstr("_cl")));
    // A wrong press is recorded under the distractor pressed, never under the answer.
    EXPECT_EQ(answers.contains(answer.question), answer.successes > 0) << answer.question;
    // Adds one for an entry without a success. The check after the loop needs at least one, or the
    // rule for wrong presses would have gone untested.
    wrongs += answer.successes == 0;
  }
  EXPECT_GT(wrongs, 0);
}

TEST_F(SyllableGames, ACardTouchedSaysItsWordToItsEndBeforeEitherCardTakesATouch) {
  play.emplace(driver, "LIN_VIS_Form_New_Words_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  driver.Until([&] { return game.IsAsking() && game.enableInteracion; }, "the turn");
  driver.Tap(game.cards[0]->object);
  driver.Wait(0.2f);
  for (const Ref<ChallengeCard>& card : game.cards)
    EXPECT_FALSE(card->interaction) << card->i18id << " while the word is said";
  driver.Until([&] { return game.cards[0]->interaction && game.cards[1]->interaction; },
               "the cards again", 5);
}

TEST_F(SyllableGames, TheAnswerFoundSendsStarsFromItsWord) {
  play.emplace(driver, "LIN_VIS_Form_New_Words_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  driver.Until([&] { return game.IsAsking() && game.enableInteracion; }, "the turn");
  EXPECT_FALSE(IsBursting(*game.burst));
  // Words and buttons share their order, so the index of the answer among the two words is also
  // that of the button to tap.
  const int right = game.objectWords[0] == game.currentPair.answer ? 0 : 1;
  driver.Tap(game.buttons[right]);
  driver.Wait(0.2f);
  EXPECT_TRUE(IsBursting(*game.burst));
}

}  // namespace
}  // namespace brinko::form_new_words
