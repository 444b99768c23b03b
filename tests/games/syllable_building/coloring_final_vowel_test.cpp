/*
 * Checks the words of the final vowel game for both country settings, then plays one whole game in
 * the Chilean one. The word tests compare each stem, vowel, clip and picture with the shared
 * tables, and try the choice of a wrong partner from every starting index. The play test picks a
 * colour, then the wrong picture, then the right one, and follows the game to its end through its
 * flags and the logged answers.
 */
#include "games/syllable_building/coloring_final_vowel/coloring_final_vowel.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "core/country.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/palette/color_palette.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "platform/base/random.h"
#include "platform/ui/label.h"
#include "tests/games/syllable_building/colouring_pairs.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::coloring_final_vowel {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAreArray;
using Game = Challenge_LIN_VIS_Coloring_Final_Syllable_1;

// Keeps the order of the words and any repeats, so a matcher on the result sees the list as it is.
std::vector<std::string> Ids(const std::vector<WI>& words) {
  std::vector<std::string> ids;
  for (const WI& word : words)
    ids.emplace_back(word.id);
  return ids;
}

TEST_F(SyllableGames, EachWordIsItsStemAndFinalVowelAsTheWordBookSpellsIt) {
  drive::EnterActivity(driver, "LIN_VIS_Coloring_Final_Syllable_1");
  for (const bool chile : {true, false}) {
    for (const WI& word : WordsOf(chile)) {
      SCOPED_TRACE(word.id);
      EXPECT_EQ((Text(word.name0) + Text(word.name1)).ToLower(),
                kit::WordTable::SpanishText(word.picture));
      // Only the table's side is lowered here, so name1 has to be the last letter alone and
      // already in lower case.
      EXPECT_EQ(kit::WordTable::SpanishText(word.picture).Last().ToLower(), Text(word.name1));
      EXPECT_TRUE(Clips::GetExperienceNameAudio(word.picture, "ES"));
      EXPECT_TRUE(kit::WordTable::LetterSoundClip(Text(word.group)));
      ExpectPaintablePair(word.id);
    }
  }
}

TEST_F(SyllableGames, EachCountryPlaysTwelveWordsAndATurnNeverPairsTwoOfOneVowel) {
  struct Case {
    bool chile;
    std::vector<std::string> absent;
  };
  // Each set of words is checked for the lack of three that do not belong to it; `chile` selects
  // the set.
  for (const Case& each :
       {Case{true, {"broccoli", "chair", "yeti"}}, Case{false, {"chili", "avocado", "peanut"}}}) {
    const std::vector<WI> words = WordsOf(each.chile);
    EXPECT_EQ(Count(words), 12);
    for (const std::string& absent : each.absent)
      EXPECT_THAT(Ids(words), Not(testing::Contains(absent)));
    // Whatever the order, every right word finds a partner that ends otherwise.
    for (int from = 0; from < Count(words); ++from) {
      // With twelve words, 12 starting indexes times 12 right words give 144 pairings, and in each
      // the partner's group must differ.
      for (const WI& right : words)
        EXPECT_NE(WrongFor(right, words, from).group, right.group) << right.id << " " << from;
    }
  }
}

TEST_F(SyllableGames, TheVowelIsAskedAfterAWrongPictureAndBothChoicesCountOnTheRightWord) {
  // The country comes before the activity is created, because the set of words depends on it.
  Country::Set("CL");
  // Fixes the order of the words. Only five of the twelve are played, so under another seed the
  // crocodile expected at the end might not come up.
  Random::Seed(5);
  play.emplace(driver, "LIN_VIS_Coloring_Final_Syllable_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  UntilNextTurn(game);
  const std::string right = game.currentOptionId;
  EXPECT_THAT(game.turn.banner.Utf8(),
              testing::EndsWith(Text(game.steps[0].group).ToUpper().Utf8()));
  driver.Tap(game.colorPalette->correct_button->object);
  // Both flags are needed: colorSelected shows that the colour was taken, and selectingImage must
  // be off again before a picture can be tapped as a choice.
  driver.Until([&] { return game.colorSelected && !game.selectingImage; }, "both words");
  driver.Tap(game.images[game.wrongImage]->object->Parent());
  driver.Until([&] { return !game.selectingImage; }, "the wrong word");
  driver.Tap(game.images[game.correctImage]->object->Parent());
  driver.Until([&] { return game.IsPainting(); }, "the painting");
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RSVFV", right, 2, 1}));

  // The next picture's bar starts from nothing, not from the last one's full amount.
  drive::PlayUntil(
      *play, [&] { return game.current_step == 1 && game.IsAsking() && game.IsPainting(); },
      "turn 2");
  driver.Step();
  // The text is trimmed first, so padding around the number does not matter, but the space before
  // the percent sign does.
  EXPECT_EQ(game.progressBar->textIndicator->Get<Label>()->text.Trim(), Text("0 %"));
  drive::PlayUntil(
      *play, [] { return ChallengeController::Instance().finishChallenge; }, "the end");
  EXPECT_EQ(Count(drive::LoggedAnswers()), Game::TOTAL_STEPS) << "five of its twelve words";
  // A record's question is the id of the right word, so this finds the turn whatever its place and
  // its number of tries.
  EXPECT_THAT(drive::LoggedAnswers(),
              testing::Contains(testing::Field(&LoggedAnswer::question, std::string("crocodile"))))
      << "this order paints the crocodile, whose snout reaches the edge of its sheet";
}

}  // namespace
}  // namespace brinko::coloring_final_vowel
