/*
 * Checks the word tables behind the syllable removal game and then plays its three sets through
 * the app driver. The table tests go through the variants both for Chile and for elsewhere, since
 * the pairs depend on the country. The played tests open a set, wait until the game asks, and
 * compare the current pair with the circles, cards, banner and logged answers. Country and random
 * seed are set through static calls, so they are chosen before the play is opened.
 */
#include "games/syllable_building/remove_syllables/remove_syllables.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/label.h"
#include "tests/games/syllables/syllable_games.h"
#include "theme/view_3d.h"
#include "tools/drive/driver/sight.h"

namespace brinko::remove_syllables {
namespace {

using Game = Challenge_LIN_VIS_Manipulation_Sylabic_1;

TEST_F(SyllableGames, EachWordToRemoveFromLeavesItsAnswerAndNoFillerBesideItIsThatWord) {
  for (const Variant& variant : Variants()) {
    for (const bool chile : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", variant.slug, chile ? "Chile" : "elsewhere"));
      // One counter for each level. Levels in the tables count from one and these indices from
      // zero, so a pair of level 1 adds to perLevel[0].
      std::vector<int> perLevel(variant.wins.size());
      for (const Pair& pair : PairsOf(variant, chile)) {
        SCOPED_TRACE(pair.full);
        ++perLevel[pair.level - 1];
        // The stored number of circles has to agree with the syllables that the splitter finds, or
        // the child would see a circle too many or too few.
        EXPECT_EQ(Count(kit::WordTable::SpanishSyllables(pair.full)), pair.indicators);
        // Taking the marked syllables out must leave the stored answer. Accents are dropped on
        // both sides, because a word may gain or lose one when it is shortened.
        EXPECT_EQ(Left(pair).StripAccents(), Game::Name(pair.removed).StripAccents());
        int fillers = 0;
        for (const Filler& filler : variant.fillers) {
          // Fillers of other levels are neither compared with this pair nor counted for it.
          if (filler.level != pair.level) continue;
          ++fillers;
          // Compared without accents, so a filler that differs from the right answer by an accent
          // alone fails too.
          EXPECT_NE(Game::Name(filler.id).StripAccents(), Left(pair).StripAccents());
        }
        // A level won with three answers, for instance, needs at least three fillers, and also
        // three pairs by the check after this loop.
        EXPECT_GE(fillers, variant.wins[pair.level - 1]);
      }
      for (int level = 0; level < Count(perLevel); ++level)
        EXPECT_GE(perLevel[level], variant.wins[level]) << "level " << level + 1;
    }
  }
}

// The cases show two separate choices. The place is named for words of three syllables, while a
// mark in a word of four gives the general key. The ending follows the number of marks: in four
// syllables, two marks end with a full stop and one with a question mark.
TEST(RemoveSyllables, TheQuestionSaysWhereTheOneMarkedSyllableLies) {
  struct Case {
    std::vector<bool> active;
    std::string_view key;
    std::string_view finish;
  };
  for (const Case& each :
       {Case{{true, false, false}, "companion_remove_first_syllable", "?"},
        Case{{false, true, false}, "companion_remove_medial_syllable", "?"},
        Case{{false, false, true}, "companion_remove_last_syllable", "?"},
        Case{{false, true, true, false}, "companion_remove_any_syllable", "."},
        Case{{false, false, true, false}, "companion_remove_any_syllable", "?"}}) {
    EXPECT_EQ(GetInstruction(each.active), each.key);
    EXPECT_EQ(GetInstructionFinish(each.active), each.finish);
  }
}

TEST_F(SyllableGames, EachQuestionOfASetIsAskedOnceWithItsOwnCirclesAndTwoCards) {
  Country::Set("CL");
  // Of the third set's last level, two questions take syllables out of "submarino".
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before the set is opened, so that a failing run can be repeated from the seed in the
    // trace.
    Random::Seed(seed);
    play.emplace(driver, "LIN_VIS_Manipulation_Sylabic_3", false);
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    // Keyed by the word and what is taken out together, since the same word may rightly come twice
    // with different syllables removed.
    std::set<std::pair<std::string_view, std::string_view>> asked;
    OnEachTurn(*play, game, [&] {
      // The second member of the result is false when the pair was already in the set, which is
      // how a repeated question shows up.
      EXPECT_TRUE(asked.emplace(game.currentPair.full, game.currentPair.removed).second)
          << game.currentPair.full << " " << game.currentPair.removed << " again";
      EXPECT_EQ(Count(game.circles->Dealt()), game.currentPair.indicators);
      EXPECT_EQ(Count(game.cards->dealer->Dealt()), 2);
    });
    // Together with the check in each turn this means seven different questions for every seed.
    EXPECT_EQ(Count(asked), 7);
    for (const drive::LoggedAnswer& answer : drive::LoggedAnswers()) {
      EXPECT_EQ(answer.card, "UAC_FPMS");
      EXPECT_THAT(answer.question, testing::Not(testing::HasSubstr("_cl"))) << "as \"bus\"";
    }
    // Leaves the activity before the next seed replaces the play and enters it again.
    drive::ReturnToMain(driver);
  }
}

TEST_F(SyllableGames, EachSetRecordsOnItsOwnCardTheWordTakenOutAndTheCardTouchedWrongly) {
  for (const auto& [slug, card] : {std::pair{"LIN_VIS_Manipulation_Sylabic_1", "UAC_ASFNP1"},
                                   std::pair{"LIN_VIS_Manipulation_Sylabic_2", "UAC_ASFNP2"},
                                   std::pair{"LIN_VIS_Manipulation_Sylabic_3", "UAC_FPMS"}}) {
    SCOPED_TRACE(slug);
    const Game& game = AnswerOnce<Game>(slug);
    // Both ids without their country's mark, as "bus" for "bus_cl".
    const auto plain = [](std::string id) {
      // Cuts the last three characters: "bus_cl" has six, so "bus" is left. An id without the mark
      // comes back unchanged.
      if (id.ends_with("_cl")) id.resize(id.size() - 3);
      return id;
    };
    // The wrong card is logged under its own word with one attempt and no success, the right one
    // under the word taken out with one of each. The two entries may come in either order.
    EXPECT_THAT(answers,
                testing::UnorderedElementsAre(
                    drive::LoggedAnswer{card, plain(game.fillWord), 1, 0},
                    drive::LoggedAnswer{card, plain(std::string(game.currentPair.removed)), 1, 1}));
    drive::ReturnToMain(driver);
  }
}

TEST_F(SyllableGames, ACircleTouchedWhileTheThingSaysItsWordWaitsForItToEnd) {
  Country::Set("CL");
  play.emplace(driver, "LIN_VIS_Manipulation_Sylabic_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  UntilNextTurn(game);
  const std::vector<Ref<Object>> circles = game.circles->Dealt();
  driver.Tap(circles[0]);
  driver.Wait(0.1f);
  // Also proves that a tenth of a second is enough for a beat to start, which gives the last check
  // of this test its meaning.
  ASSERT_TRUE(Tween::IsTweening(circles[0])) << "the circle beats as it says its syllable";
  driver.Wait(1.5f);
  // The thing says its word; a circle touched meanwhile waits for it to end.
  driver.Tap(game.objectView->object);
  driver.Wait(0.1f);
  driver.Tap(circles[1]);
  driver.Wait(0.1f);
  // The same short wait that showed the first circle beating now shows the second one still, so
  // its tap was held back.
  EXPECT_FALSE(Tween::IsTweening(circles[1])) << "the word is heard to its end";
}

TEST(RemoveSyllablesOnScreen, EachThingStandsOverItsWordAndClearOfItOnBothScreens) {
  Country::Set("CL");
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    // The screen shape is given when the driver is built, so each screen needs a driver of its
    // own.
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, "LIN_VIS_Manipulation_Sylabic_3", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    OnEachTurn(play, game, [&] {
      SCOPED_TRACE(game.currentPair.full);
      const std::optional<Rect> thing = drive::SeenRect(game.objectView->Stage());
      const std::optional<Rect> word = drive::SeenRect(*game.uiTextWord->object);
      // Either rectangle may be absent, so both are checked before they are read. The assertion
      // leaves this turn's callback, not the whole test.
      ASSERT_TRUE(thing && word);
      // Pixels count from the bottom: the thing's lowest point is above the word's top.
      EXPECT_GT(thing->min.y, word->Max().y);
      // The top of the thing may not pass the top of its own view, with one pixel allowed for
      // rounding.
      EXPECT_LE(thing->Max().y, drive::SeenRect(*game.objectView->object)->Max().y + 1);
    });
  }
}

TEST_F(SyllableGames, OutsideChileTheBannerAsksWhereTheSyllableLiesAndNamesTheWord) {
  Country::Set("AR");
  play.emplace(driver, "LIN_VIS_Manipulation_Sylabic_1", false);
  drive::EnterActivity(driver, play->slug);
  const Game& game = play->Find<Game>();
  UntilNextTurn(game);
  // Every word of the first set has one syllable marked.
  const std::vector<bool> active = ActiveOf(game.currentPair);
  // The banner must be the instruction for the marked place, a space, the word's name and a
  // question mark, which is the ending that goes with a single mark.
  EXPECT_EQ(UICompanionMessage::Instance().textMessage->text.Utf8(),
            fmt::format("{} {}?", Texts::GetTextActivities(GetInstruction(active)).Utf8(),
                        Game::Name(game.currentPair.full).Utf8()));
  // Puts back the country that the other played tests choose, as the setting outlives this test's
  // play.
  Country::Set("CL");
}

}  // namespace
}  // namespace brinko::remove_syllables
