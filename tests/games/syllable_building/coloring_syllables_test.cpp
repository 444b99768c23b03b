/*
 * Checks the garments that the syllable colouring game offers inside and outside Chile, the clips
 * and pictures they need, and the wording of the colours. A garment to paint has exactly two
 * syllables and a wrong one has at least three, so length alone decides the answer. The last test
 * plays a game with Mexico as the country: a tap before the colour, then the colour, the wrong
 * garment and the right one, and on to the end, where the steps played must be the right garments
 * of GarmentsOf(false).
 */
#include "games/syllable_building/coloring_syllables/coloring_syllables.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/country.h"
#include "drawing/widgets/palette/color_palette.h"
#include "tests/games/syllable_building/colouring_pairs.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::coloring_syllables {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Game = Challenge_LIN_VIS_Coloring_Syllables_1;

// Order and repeats are kept, so an unordered comparison of the result still notices a garment
// listed twice.
std::vector<std::string> Ids(const std::vector<Garment>& garments) {
  std::vector<std::string> ids;
  for (const Garment& garment : garments)
    ids.emplace_back(garment.id);
  return ids;
}

class ColoringSyllables : public SyllableGames {
 protected:
  // Sets the country before the activity is created, since the garments differ by country, and
  // returns once the first turn waits for an answer.
  const Game& Open(std::string_view country) {
    Country::Set(country);
    play.emplace(driver, "LIN_VIS_Coloring_Syllables_1", false);
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    UntilNextTurn(game);
    return game;
  }
  void TapPicture(const Game& game, int slot) { driver.Tap(game.images[slot]->object->Parent()); }
};

TEST_F(ColoringSyllables, EachCountryPaintsItsGarmentsOfTwoSyllablesAgainstLongerOnes) {
  struct Case {
    bool chile;
    std::vector<std::string> right, wrong;
  };
  // Chile paints five garments and the other setting four, without the sandals. Two of the wrong
  // ones change as well: bag and shoes give way to socks and earring.
  const Case cases[] = {
      {true,
       {"blouse", "necklace", "glasses", "skirt", "sandals"},
       {"pants", "bag", "shoes", "dress"}},
      {false, {"blouse", "necklace", "glasses", "skirt"}, {"pants", "dress", "socks", "earring"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.chile ? "Chile" : "elsewhere");
    const Garments garments = GarmentsOf(each.chile);
    EXPECT_THAT(Ids(garments.right), UnorderedElementsAreArray(each.right));
    EXPECT_THAT(Ids(garments.wrong), UnorderedElementsAreArray(each.wrong));
    for (const Garment& garment : garments.right) {
      // A garment to paint needs a colour, and a negative value would mean that it has none.
      EXPECT_GE(garment.color, 0) << garment.id;
      EXPECT_EQ(garment.syllables.size(), 2u) << garment.id;
    }
    for (const Garment& garment : garments.wrong)
      EXPECT_GE(garment.syllables.size(), 3u) << garment.id;
    // The picture is of the word that is shown and said.
    for (const auto* list : {&garments.right, &garments.wrong}) {
      for (const Garment& garment : *list) {
        // The lists are compared syllable by syllable, so a word split in a different place fails
        // even when its letters are the same.
        std::vector<Text> shown;
        for (std::string_view syllable : garment.syllables)
          shown.push_back(Text(syllable).ToLower());
        EXPECT_EQ(kit::WordTable::SpanishSyllables(garment.picture), shown) << garment.id;
      }
    }
  }
}

TEST_F(ColoringSyllables, EveryGarmentHasItsOutlineItsRegionToPaintAndASyllableClipEach) {
  drive::EnterActivity(driver, "LIN_VIS_Coloring_Syllables_1");
  for (const bool chile : {true, false}) {
    const Garments garments = GarmentsOf(chile);
    for (const auto* list : {&garments.right, &garments.wrong}) {
      for (const Garment& garment : *list) {
        SCOPED_TRACE(garment.id);
        // Holds the syllables that come before the current one, because the clip lookup takes them
        // too. For syllables A, B and C the lookups are A after nothing, B after A, and C after
        // AB.
        Text before;
        for (std::string_view syllable : garment.syllables) {
          EXPECT_TRUE(kit::WordTable::SyllableClip(Text(syllable), before)) << syllable;
          before = before + Text(syllable);
        }
        ExpectPaintablePair(garment.id);
      }
    }
  }
}

TEST_F(ColoringSyllables, TheBannerNamesTheColourAsTheCountrySaysIt) {
  // The same pink is named differently by country, so the flag has to reach the wording: "rosado"
  // with it set, "rosa" without.
  EXPECT_EQ(ColorWord(kit::Pink, "Pink", true, LANGUAGE::ES), Text("rosado"));
  EXPECT_EQ(ColorWord(kit::Pink, "Pink", false, LANGUAGE::ES), Text("rosa"));
  EXPECT_EQ(ColorWord(kit::Coffee, "Coffee", true, LANGUAGE::ES), Text("café"));
  EXPECT_EQ(ColorWord(kit::Yellow, "Yellow", false, LANGUAGE::ES), Text("amarillo"));
}

TEST_F(ColoringSyllables, BothChoicesOfATurnCountOnItsRightWordAndTheBarHasAStepATurn) {
  const Game& game = Open("MX");
  // One win for each garment to paint: the list used outside Chile has four.
  EXPECT_EQ(ChallengeController::Instance().leverBar->infoLevels[0].timesToWin, 4)
      << "four turns outside Chile";
  const std::string right = game.currentOptionId;
  // Even the right picture must not count yet. Were this tap recorded, the record checked further
  // down would show 3 tries instead of 2.
  TapPicture(game, game.correctImage);
  driver.Wait(0.5f);
  EXPECT_TRUE(drive::LoggedAnswers().empty()) << "a picture before the colour is no choice";

  driver.Tap(game.colorPalette->correct_button->object);
  // The wait covers the presentation of both words; a picture is tapped only after selectingImage
  // has gone off again.
  driver.Until([&] { return game.colorSelected && !game.selectingImage; }, "both words");
  EXPECT_FALSE(game.wordContainer->IsActiveSelf());
  TapPicture(game, game.wrongImage);
  driver.Until([&] { return !game.selectingImage; }, "the wrong word");
  EXPECT_FALSE(game.wordContainer->IsActiveSelf()) << "the wrong word goes once said";
  TapPicture(game, game.correctImage);
  driver.Until([&] { return game.IsPainting(); }, "the painting");
  EXPECT_TRUE(game.wordContainer->IsActiveSelf()) << "the right word stays while it is painted";
  // Both taps made after the colour are in one record under the right garment's id: 2 tries, 1
  // right.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_SOSC1", right, 2, 1}));
  drive::PlayUntil(
      *play, [] { return ChallengeController::Instance().finishChallenge; }, "the end");
  // The order of the turns is left open, but each right garment must have been played exactly
  // once.
  EXPECT_THAT(Ids(game.steps), UnorderedElementsAreArray(Ids(GarmentsOf(false).right)));
}

}  // namespace
}  // namespace brinko::coloring_syllables
